#pragma once
// Where the analytics substitutes deliver: one JSON line per event in
// analytics/<service>.jsonl of the current engine's data folder, and every
// in-process observer (tests).
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

struct AnalyticsEvent {
    std::string service;  // "talkingdata", "facebook", "appsflyer"
    std::string event;
    std::string label;  // empty when the service has none
    std::map<std::string, std::string> parameters;
    std::optional<double> value;  // Facebook's numeric value
    std::string time;             // UTC, ISO 8601 with milliseconds
};

// Size at which a service's log file is rotated to "<file>.1" (one older
// file is kept, so a service's logs stay under twice this).
inline constexpr std::size_t kAnalyticsLogCap = 1024 * 1024;

// Delivers one event: observers first, then the service's log file (user
// only, rotated at kAnalyticsLogCap). A file that cannot be written is logged
// once per service and skipped.
void RecordAnalyticsEvent(AnalyticsEvent event);

// One JSON object (no newline) for an event, as written to the log files.
std::string AnalyticsEventJson(const AnalyticsEvent& event);

// Receives every recorded event while it lives.
class AnalyticsObserver {
  public:
    using Callback = std::function<void(const AnalyticsEvent&)>;
    explicit AnalyticsObserver(Callback callback);
    ~AnalyticsObserver();
    AnalyticsObserver(const AnalyticsObserver&) = delete;
    AnalyticsObserver& operator=(const AnalyticsObserver&) = delete;

  private:
    int id_ = 0;
};

}  // namespace engine
