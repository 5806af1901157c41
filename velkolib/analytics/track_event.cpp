/*
 * Passes each event straight on to the client libraries, with no queue or state of its own. The
 * Track overloads reach TalkingData and then Facebook, while AppsFlyer hears only what goes
 * through AFTrack, so an event wanted everywhere needs both calls.
 */
#include "velkolib/analytics/track_event.hpp"

#include <spdlog/spdlog.h>

#include "platform/analytics/analytics_clients.hpp"

namespace VelkoLib {

namespace {

// The empty hook where platforms with Firebase report too.
void FirebaseHook(const std::string& /*eventId*/, const std::string& /*key*/,
                  const std::string& /*value*/) {}

}  // namespace

void TrackEvent::Track(const std::string& eventId) {
    engine::TalkingDataClient::Get().OnEvent(eventId);
    FirebaseHook(eventId, {}, {});
    engine::FacebookAppEventsClient::Get().LogAppEvent(eventId);
}

void TrackEvent::Track(const std::string& eventId, const std::string& paramName,
                       const std::string& content) {
    spdlog::info("--track {} {} {}", eventId, paramName, content);
    // The parameter name is sent twice, as the label and as the map key: "ad_name" with "x" gives
    // label "ad_name" and {"ad_name": "x"}.
    engine::TalkingDataClient::Get().OnEvent(eventId, paramName, {{paramName, content}});
    FirebaseHook(eventId, paramName, content);
    FacebookTrack(eventId, paramName, content);
}

void TrackEvent::Track(const std::string& eventId, const std::string& paramName,
                       const std::map<std::string, std::string>& dic) {
    engine::TalkingDataClient::Get().OnEvent(eventId, paramName, dic);
    auto& facebook = engine::FacebookAppEventsClient::Get();
    // Before Facebook is initialised the event still reaches TalkingData, and the Facebook half is
    // dropped without a log line.
    if (facebook.IsInitialized()) facebook.LogAppEvent(eventId, 0.0, dic);
}

void TrackEvent::FacebookTrack(const std::string& eventId, const std::string& paramName,
                               const std::string& content) {
    auto& facebook = engine::FacebookAppEventsClient::Get();
    if (!facebook.IsInitialized()) {
        spdlog::info("--FB log event faile because not init");
        return;
    }
    facebook.LogAppEvent(eventId, 0.0, {{paramName, content}});
}

void TrackEvent::AFTrack(const std::string& eventId) {
    engine::AppsFlyerClient::Get().trackRichEvent(eventId, {{eventId, "1"}});
}

}  // namespace VelkoLib
