#pragma once
// Delayed and repeating calls by name, owned by a component and run in scaled
// game time. Destroying the owner cancels its calls.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object_id.hpp"

namespace engine {

class Scheduler {
public:
    // Schedules fn at now + delay; rate > 0 repeats it every rate seconds.
    void Schedule(ObjectId owner, std::string name, double now, float delay, float rate,
                  std::function<void()> fn);
    // Cancels the owner's calls of that name (every name when name is empty).
    void Cancel(ObjectId owner, const std::string& name);
    // Cancels every call of the owner.
    void CancelOwner(ObjectId owner);
    bool IsScheduled(ObjectId owner, const std::string& name) const;
    // Runs every call due at game time now, earliest first. A call scheduled
    // from inside a call runs at the earliest on the next Run.
    void Run(double now);
    // Pending calls.
    std::size_t size() const;
    // Pending calls that run once (repeating ones never run out).
    std::size_t OneShotCount() const;
    // Game time of the earliest pending call, repeating ones at their next
    // run; none when nothing is pending.
    std::optional<double> EarliestDue() const;
    // True while a repeating call is pending.
    bool HasRepeating() const;

private:
    struct Entry {
        ObjectId owner = kNoObject;
        std::string name;
        double due = 0.0;
        float rate = 0.0f;
        long seq = 0;
        bool cancelled = false;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
    long nextSeq_ = 0;
    long passStartSeq_ = -1;  // entries with seq >= this were added during Run
    bool running_ = false;
};

}  // namespace engine
