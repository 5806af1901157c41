#pragma once

#include <map>
#include <string>

#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

// One static facade for every analytics event; fans each event out to the
// TalkingData, Facebook app events and AppsFlyer clients.
class TrackEvent {
  public:
    TrackEvent() = delete;

    // Plain event to TalkingData and Facebook (no value, no parameters).
    static void Track(const std::string& eventId);

    // Event with one parameter to TalkingData (label paramName) and Facebook.
    static void Track(const std::string& eventId, const std::string& paramName,
                      const std::string& content);

    // Event with a parameter map to TalkingData and, when initialised, Facebook.
    static void Track(const std::string& eventId, const std::string& paramName,
                      const std::map<std::string, std::string>& dic);

    // Facebook app event with value 0 and {paramName: content}; skipped with a
    // log line while the Facebook client is not initialised.
    static void FacebookTrack(const std::string& eventId, const std::string& paramName,
                              const std::string& content);

    // AppsFlyer rich event with values {eventId: "1"}.
    static void AFTrack(const std::string& eventId);

    // --- ad-show events (defined with the ad layer, track_event_ads.cpp) ---
    // AFTrack(eventName1), then AFTrack(eventName2 + "_NO" / "_G1" / "_G2" /
    // "_GO") by which interstitial group is ready. timingName is not sent.
    static void AFTrackInterShow(const std::string& eventName1, const std::string& eventName2,
                                 const std::string& timingName);
    // AFTrackInterShow("InterShouldShow", "InterShow", timingName).
    static void AFTrackCommonInterShow(const std::string& timingName);
    // AFTrackInterShow("InterFirstShouldShow", "InterFirstShow", timingName).
    static void AFTrackplayFirstInterShow(const std::string& timingName);
    // Track("show_inter", "ad_name", network name of the serving slot).
    static void TrackInterShow(AdType ad);
    // Track("show_video", "ad_name", network name of the serving slot).
    static void TrackVideoShow(AdType ad);
};

}  // namespace VelkoLib
