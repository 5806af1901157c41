#pragma once
// Delayed, repeating and per-frame calls of one engine. Every call gets a
// handle; calls can also be grouped by owner (destroying the owner cancels
// them), by name under the owner (the components' Invoke API) and by tag.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/object_id.hpp"

namespace engine {

class Scheduler;

// Which clock a call waits on.
enum class SchedulerClock {
    Scaled,    // game time: a time scale of 0 halts the call
    Unscaled,  // frame time without the time scale
};

// Tag that groups no calls.
inline constexpr int kNoCallTag = 0;

// Handle to one scheduled call: cheap to copy, inert once the call ran out or
// was cancelled, safe to keep after its scheduler is gone.
class ScheduledCall {
public:
    // A handle to nothing.
    ScheduledCall() = default;

    // True while the call will still run (a repeating call until cancelled).
    bool IsPending() const;
    // Stops the call; nothing when it already ran out.
    void Cancel();

    // Same scheduler and same call.
    bool operator==(const ScheduledCall& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_ &&
               !scheduler_.owner_before(other.scheduler_) &&
               !other.scheduler_.owner_before(scheduler_);
    }

private:
    friend class Scheduler;
    ScheduledCall(std::weak_ptr<Scheduler*> scheduler, std::uint32_t slot, std::uint32_t generation)
        : scheduler_(std::move(scheduler)), slot_(slot), generation_(generation) {}

    std::weak_ptr<Scheduler*> scheduler_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// How a call is filed and timed.
struct CallOptions {
    ObjectId owner = kNoObject;  // cancelled with CancelOwner (the engine does so on destroy)
    std::string name;            // found by IsScheduled / Cancel under the owner
    int tag = kNoCallTag;        // cancelled together with CancelTag
    SchedulerClock clock = SchedulerClock::Scaled;
    // A per-frame or repeating call that its owner ends by itself (a running
    // timer): counted by FiniteCount like a call that runs once.
    bool finite = false;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Tells the scheduler the clocks of the frame being run; calls scheduled
    // from now on count their delays from these.
    void SetNow(double scaled, double unscaled);

    // Runs fn once after delay seconds on the options' clock.
    ScheduledCall After(float delay, std::function<void()> fn, CallOptions options = {});
    // Runs fn after delay and then every rate seconds (rate <= 0: once).
    ScheduledCall Every(float delay, float rate, std::function<void()> fn,
                        CallOptions options = {});
    // Runs fn once in every frame until cancelled.
    ScheduledCall EveryFrame(std::function<void()> fn, CallOptions options = {});

    // Schedules fn at now + delay of game time; rate > 0 repeats it every rate seconds.
    ScheduledCall Schedule(ObjectId owner, std::string name, double now, float delay, float rate,
                           std::function<void()> fn);
    // Cancels the owner's calls of that name (every name when name is empty).
    void Cancel(ObjectId owner, const std::string& name);
    // Cancels every call of the owner.
    void CancelOwner(ObjectId owner);
    // Cancels every call carrying the tag.
    void CancelTag(int tag);
    bool IsScheduled(ObjectId owner, const std::string& name) const;

    // Runs every call due at the clocks given to SetNow: first the per-frame
    // calls in the order they were made, then the timed calls, earliest first
    // (equal times in the order they were scheduled). A call made from inside
    // a call runs at the earliest on the next Run; a repeating call runs at
    // most once per Run and keeps its phase.
    void Run();
    // SetNow(now, now) and Run().
    void Run(double now);
    // Pending calls.
    std::size_t size() const { return pending_; }
    // Pending calls that run once (repeating ones never run out).
    std::size_t OneShotCount() const { return oneShots_; }
    // Pending calls that will run out: the one-shots and the finite repeating ones.
    std::size_t FiniteCount() const { return oneShots_ + finiteFrameCalls_; }
    // Seconds of frame time until the earliest pending call is due (0 for a
    // per-frame call; calls on the game clock wait forever at time scale 0);
    // none when nothing is pending that time will bring.
    std::optional<double> SecondsUntilDue(double timeScale) const;

private:
    friend class ScheduledCall;

    struct Entry {
        std::uint32_t generation = 0;
        bool live = false;
        bool everyFrame = false;
        bool finite = false;  // a repeating call that ends by itself
        ObjectId owner = kNoObject;
        int tag = kNoCallTag;
        SchedulerClock clock = SchedulerClock::Scaled;
        double due = 0.0;
        double rate = 0.0;  // > 0: repeats
        std::string name;
        std::function<void()> fn;
    };
    // A place in a clock's queue; stale once its entry's generation moved on.
    struct Due {
        double due = 0.0;
        std::uint64_t seq = 0;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };
    struct Later {
        bool operator()(const Due& a, const Due& b) const {
            return a.due > b.due || (a.due == b.due && a.seq > b.seq);
        }
    };

    static Entry EntryFor(std::function<void()> fn, CallOptions options);
    ScheduledCall Add(Entry entry, double delay);
    Entry* Find(std::uint32_t slot, std::uint32_t generation);
    const Entry* Find(std::uint32_t slot, std::uint32_t generation) const;
    void Remove(std::uint32_t slot);
    void Queue(std::uint32_t slot);
    void RunFrameCalls();
    void RunDue(SchedulerClock clock);
    // Runs the entry's function; true when the entry is still the same call afterwards.
    bool Call(std::uint32_t slot);
    std::vector<Due>& QueueOf(SchedulerClock clock) { return queues_[static_cast<int>(clock)]; }
    double NowOf(SchedulerClock clock) const { return now_[static_cast<int>(clock)]; }

    std::shared_ptr<Scheduler*> self_;  // handles hold it weakly
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::vector<Due> queues_[2];   // heaps, earliest on top
    std::vector<Due> frameCalls_;  // per-frame calls in creation order
    std::vector<Due> deferred_;    // queued during Run, moved to the heaps after it
    std::unordered_map<ObjectId, std::vector<std::uint32_t>> byOwner_;
    double now_[2] = {0.0, 0.0};
    std::uint64_t nextSeq_ = 0;
    std::size_t pending_ = 0;
    std::size_t oneShots_ = 0;
    std::size_t finiteFrameCalls_ = 0;
    bool running_ = false;
};

}  // namespace engine
