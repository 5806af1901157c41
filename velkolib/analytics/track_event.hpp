#pragma once

#include <map>
#include <string>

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
};

}  // namespace VelkoLib
