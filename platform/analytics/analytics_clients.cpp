/*
 * Turns the calls of three analytics clients into records for RecordAnalyticsEvent, each under its
 * service's name. Each client is one shared object from Get and keeps a flag for whether its
 * session or service has started. Facebook and AppsFlyer events sent before that are dropped, not
 * queued, so Init and init have to come first.
 */
#include "platform/analytics/analytics_clients.hpp"

#include <spdlog/spdlog.h>

#include "platform/analytics/analytics_log.hpp"

namespace engine {

TalkingDataClient& TalkingDataClient::Get() {
    static TalkingDataClient client;
    return client;
}

void TalkingDataClient::SessionStarted(const std::string& appKey, const std::string& channel) {
    // The app key is an account identifier: never logged.
    sessionRunning_ = true;
    if (logEnabled_) spdlog::debug("talkingdata session started on channel {}", channel);
    (void)appKey;
    // The service counts launches by sessions: one line for each.
    RecordAnalyticsEvent(
        {"talkingdata", "session_start", "", {{"channel", channel}}, std::nullopt, ""});
}

void TalkingDataClient::SessionStoped() {
    // A stop without a running session records nothing, so two stops in a row leave one line;
    // starts are not held back this way.
    if (!sessionRunning_) return;
    sessionRunning_ = false;
    RecordAnalyticsEvent({"talkingdata", "session_stop", "", {}, std::nullopt, ""});
}

// Not tied to a session: events are recorded before a start and after a stop too.
void TalkingDataClient::OnEvent(const std::string& eventId) {
    RecordAnalyticsEvent({"talkingdata", eventId, "", {}, std::nullopt, ""});
}

void TalkingDataClient::OnEvent(const std::string& eventId, const std::string& label,
                                const std::map<std::string, std::string>& parameters) {
    RecordAnalyticsEvent({"talkingdata", eventId, label, parameters, std::nullopt, ""});
}

// Assigns a new client over the shared one, so references from Get stay valid while the state
// returns to its defaults.
void TalkingDataClient::Reset() { *this = TalkingDataClient(); }

FacebookAppEventsClient& FacebookAppEventsClient::Get() {
    static FacebookAppEventsClient client;
    return client;
}

void FacebookAppEventsClient::Init(const std::string& appId,
                                   const std::function<void()>& onInitComplete) {
    (void)appId;  // account identifier: not logged
    // Set before the callback, which may already log events or activate the app.
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

void FacebookAppEventsClient::ActivateApp() {
    if (!initialized_) return;
    RecordAnalyticsEvent({"facebook", "fb_mobile_activate_app", "", {}, std::nullopt, ""});
}

void FacebookAppEventsClient::LogAppEvent(const std::string& eventId, std::optional<double> value,
                                          const std::map<std::string, std::string>& parameters) {
    if (!initialized_) {
        spdlog::debug("facebook event {} dropped: not initialised", eventId);
        return;
    }
    RecordAnalyticsEvent({"facebook", eventId, "", parameters, value, ""});
}

void FacebookAppEventsClient::Reset() { *this = FacebookAppEventsClient(); }

AppsFlyerClient& AppsFlyerClient::Get() {
    static AppsFlyerClient client;
    return client;
}

void AppsFlyerClient::init(const std::string& devKey, const std::string& callbackObject) {
    devKey_ = devKey;
    // An empty key leaves the client stopped, and stops one that was running; each call with a key
    // records another launch.
    started_ = !devKey.empty();
    (void)callbackObject;
    // The launch the service attributes installs and sessions to.
    if (started_) RecordAnalyticsEvent({"appsflyer", "app_launch", "", {}, std::nullopt, ""});
}

void AppsFlyerClient::trackRichEvent(const std::string& eventId,
                                     const std::map<std::string, std::string>& values) {
    if (!started_) {
        spdlog::debug("appsflyer event {} dropped: not started", eventId);
        return;
    }
    RecordAnalyticsEvent({"appsflyer", eventId, "", values, std::nullopt, ""});
}

void AppsFlyerClient::Reset() { *this = AppsFlyerClient(); }

void ResetAnalyticsClients() {
    // Puts back the clients' own state only; nothing is recorded for it, not even a stop for a
    // running session.
    TalkingDataClient::Get().Reset();
    FacebookAppEventsClient::Get().Reset();
    AppsFlyerClient::Get().Reset();
}

}  // namespace engine
