/*
 * Calls live in a table of reusable slots, and handles and queue places refer to them by slot and
 * generation. Removing a call raises the generation, so old references stop matching in Find and
 * no queue has to be searched. Timed calls wait in one heap per clock, per-frame calls in a plain
 * list. SetNow comes before Run, since due times are compared with the stored clocks. While Run is
 * going, new timed places collect in deferred_ and reach the heaps only at its end.
 */
#include "platform/engine/scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// NaN, infinite and negative values all become 0: such a delay is due at once, and such a rate
// means no repeat.
double SanitizeSeconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

}  // namespace

// ---------------------------------------------------------------- handles

bool ScheduledCall::IsPending() const {
    // The weak pointer leads to a shared cell holding the scheduler's address; the destructor
    // releases that cell, after which lock() gives null.
    const std::shared_ptr<Scheduler*> s = scheduler_.lock();
    return s && (*s)->Find(slot_, generation_) != nullptr;
}

void ScheduledCall::Cancel() {
    const std::shared_ptr<Scheduler*> s = scheduler_.lock();
    if (s && (*s)->Find(slot_, generation_)) (*s)->Remove(slot_);
}

// -------------------------------------------------------------- scheduler

Scheduler::Scheduler() : self_(std::make_shared<Scheduler*>(this)) {}

Scheduler::~Scheduler() {
    // Handles see the scheduler gone before any closure is destroyed, and
    // closures that reach back in while they go find it empty.
    self_.reset();
    // Makes Run return at once if a closure calls it while being destroyed.
    running_ = true;
    std::vector<Entry> dropped = std::move(entries_);
    entries_.clear();
    byOwner_.clear();
    dropped.clear();
}

void Scheduler::SetNow(double scaled, double unscaled) {
    now_[static_cast<int>(SchedulerClock::Scaled)] = scaled;
    now_[static_cast<int>(SchedulerClock::Unscaled)] = unscaled;
}

ScheduledCall Scheduler::After(float delay, std::function<void()> fn, CallOptions options) {
    return Every(delay, 0.0f, std::move(fn), std::move(options));
}

ScheduledCall Scheduler::Every(float delay, float rate, std::function<void()> fn,
                               CallOptions options) {
    Entry e = EntryFor(std::move(fn), std::move(options));
    e.rate = SanitizeSeconds(rate);
    // The delay is already in due here, so Add gets 0.
    e.due = NowOf(e.clock) + SanitizeSeconds(delay);
    return Add(std::move(e), 0.0);
}

ScheduledCall Scheduler::EveryFrame(std::function<void()> fn, CallOptions options) {
    Entry e = EntryFor(std::move(fn), std::move(options));
    e.everyFrame = true;
    return Add(std::move(e), 0.0);
}

Scheduler::Entry Scheduler::EntryFor(std::function<void()> fn, CallOptions options) {
    Entry e;
    e.owner = options.owner;
    e.name = std::move(options.name);
    e.tag = options.tag;
    e.clock = options.clock;
    e.finite = options.finite;
    e.fn = std::move(fn);
    return e;
}

ScheduledCall Scheduler::Schedule(ObjectId owner, std::string name, double now, float delay,
                                  float rate, std::function<void()> fn) {
    Entry e = EntryFor(std::move(fn), {.owner = owner, .name = std::move(name)});
    e.rate = SanitizeSeconds(rate);
    // Counts from the caller's now rather than the stored clock; Add puts the delay on top. The
    // options leave the clock at Scaled.
    e.due = now;
    return Add(std::move(e), SanitizeSeconds(delay));
}

ScheduledCall Scheduler::Add(Entry entry, double delay) {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    // A reused slot keeps its raised generation, so handles to its former call do not match the
    // new one.
    entry.generation = entries_[slot].generation;
    entry.live = true;
    entry.due += delay;
    const bool once = !entry.everyFrame && entry.rate <= 0.0;
    if (once) entry.finite = false;  // counted as a one-shot already
    const ObjectId owner = entry.owner;
    entries_[slot] = std::move(entry);
    if (owner != kNoObject) byOwner_[owner].push_back(slot);
    ++pending_;
    if (once) ++oneShots_;
    if (entries_[slot].finite) ++finiteFrameCalls_;
    Queue(slot);
    return ScheduledCall(self_, slot, entries_[slot].generation);
}

// Files a place for the entry's current due time. The sequence number settles ties, so equal times
// run in the order they were queued.
void Scheduler::Queue(std::uint32_t slot) {
    const Entry& e = entries_[slot];
    Due d{e.due, nextSeq_++, slot, e.generation};
    if (e.everyFrame) {
        frameCalls_.push_back(d);
    } else if (running_) {
        deferred_.push_back(d);  // waits for the next Run
    } else {
        std::vector<Due>& q = QueueOf(e.clock);
        q.push_back(d);
        std::push_heap(q.begin(), q.end(), Later{});
    }
}

// The pointer goes into entries_, which may reallocate when a call is added, so look it up again
// after running any closure.
Scheduler::Entry* Scheduler::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= entries_.size()) return nullptr;
    Entry& e = entries_[slot];
    return e.live && e.generation == generation ? &e : nullptr;
}

const Scheduler::Entry* Scheduler::Find(std::uint32_t slot, std::uint32_t generation) const {
    return const_cast<Scheduler*>(this)->Find(slot, generation);
}

void Scheduler::Remove(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.live) return;
    e.live = false;
    ++e.generation;  // queued places and handles of this call go stale
    --pending_;
    // These conditions mirror the ones in Add; the counters drift if only one side changes.
    if (!e.everyFrame && e.rate <= 0.0) --oneShots_;
    if (e.finite) --finiteFrameCalls_;
    e.finite = false;
    if (e.owner != kNoObject) {
        if (auto it = byOwner_.find(e.owner); it != byOwner_.end()) {
            std::erase(it->second, slot);
            if (it->second.empty()) byOwner_.erase(it);
        }
    }
    e.name.clear();
    // The closure may cancel or schedule more when it goes: destroy it last.
    std::function<void()> doomed = std::move(e.fn);
    e.fn = nullptr;
    free_.push_back(slot);
    doomed = nullptr;
}

void Scheduler::Cancel(ObjectId owner, const std::string& name) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // A copy: removing edits the owner's list, and closures going may edit more.
    const std::vector<std::uint32_t> slots = it->second;
    for (const std::uint32_t slot : slots) {
        const Entry& e = entries_[slot];
        // Checked afresh for each slot, because a closure destroyed by an earlier Remove may have
        // cancelled this call or let its slot be reused.
        if (e.live && e.owner == owner && (name.empty() || e.name == name)) Remove(slot);
    }
}

void Scheduler::CancelOwner(ObjectId owner) { Cancel(owner, std::string()); }

void Scheduler::CancelTag(int tag) {
    // Without this, tag 0 would cancel every untagged call.
    if (tag == kNoCallTag) return;
    // Goes by index and rereads the size, as closures destroyed by Remove may grow the table.
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) {
        if (entries_[slot].live && entries_[slot].tag == tag) Remove(slot);
    }
}

bool Scheduler::IsScheduled(ObjectId owner, const std::string& name) const {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return false;
    // Matches the name exactly: an empty name finds only unnamed calls, whereas in Cancel it
    // stands for all of them.
    return std::any_of(it->second.begin(), it->second.end(), [&](std::uint32_t slot) {
        return entries_[slot].live && entries_[slot].name == name;
    });
}

bool Scheduler::Call(std::uint32_t slot) {
    Entry& e = entries_[slot];
    const std::uint32_t generation = e.generation;
    const bool repeats = e.everyFrame || e.rate > 0.0;
    // The function runs from a local copy, so it survives cancelling itself or a reallocation of
    // entries_. The reference e must not be used after fn().
    std::function<void()> fn = std::move(e.fn);
    e.fn = nullptr;
    if (!repeats) Remove(slot);  // no longer pending while it runs
    if (fn) fn();
    if (!repeats) return false;
    // The call may have cancelled itself (its slot may even hold a new call now).
    Entry* again = Find(slot, generation);
    if (!again) return false;
    again->fn = std::move(fn);
    return true;
}

void Scheduler::RunFrameCalls() {
    // Calls made during this pass are appended behind `count` and wait for the next one.
    const std::size_t count = frameCalls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, since a new per-frame call may reallocate the list. Dead places are erased only
        // after the loop, which keeps the indices steady.
        const Due d = frameCalls_[i];
        if (Find(d.slot, d.generation)) Call(d.slot);
    }
    std::erase_if(frameCalls_, [this](const Due& d) { return !Find(d.slot, d.generation); });
}

void Scheduler::RunDue(SchedulerClock clock) {
    const double now = NowOf(clock);
    for (;;) {
        std::vector<Due>& q = QueueOf(clock);
        // Only the top needs checking, as nothing below it in the heap is due earlier.
        if (q.empty() || q.front().due > now) break;
        std::pop_heap(q.begin(), q.end(), Later{});
        const Due d = q.back();
        q.pop_back();
        Entry* e = Find(d.slot, d.generation);
        if (!e) continue;  // cancelled meanwhile
        if (e->rate > 0.0) {
            // Steps from the previous due time, not from now. With rate 1, due 1.0 and now 3.5,
            // the call runs once and moves to 2.0; the next two Runs make up for 2.0 and 3.0, one
            // each.
            e->due += e->rate;
            Queue(d.slot);  // deferred: once per Run
        }
        Call(d.slot);
    }
}

void Scheduler::Run(double now) {
    SetNow(now, now);
    Run();
}

void Scheduler::Run() {
    // A Run from inside a call does nothing.
    if (running_) return;
    running_ = true;
    RunFrameCalls();
    // Time order holds within a clock: all due scaled calls go before the unscaled ones.
    RunDue(SchedulerClock::Scaled);
    RunDue(SchedulerClock::Unscaled);
    running_ = false;
    for (const Due& d : deferred_) {
        // If the call was cancelled and its slot reused, the place may land in the other clock's
        // heap; Find rejects it there all the same.
        std::vector<Due>& q = QueueOf(entries_[d.slot].clock);
        q.push_back(d);
        std::push_heap(q.begin(), q.end(), Later{});
    }
    deferred_.clear();
    // Cancelled calls leave stale places behind; drop them once they pile up.
    for (std::vector<Due>& q : queues_) {
        // With 10 pending calls, a heap is swept once it holds more than 84 places. Erasing breaks
        // the heap order, hence make_heap.
        if (q.size() <= 2 * pending_ + 64) continue;
        std::erase_if(q, [this](const Due& d) { return !Find(d.slot, d.generation); });
        std::make_heap(q.begin(), q.end(), Later{});
    }
}

std::optional<double> Scheduler::SecondsUntilDue(double timeScale) const {
    std::optional<double> wait;
    // Scans the table instead of the heap tops, which may be stale.
    for (const Entry& e : entries_) {
        if (!e.live) continue;
        if (e.everyFrame) return 0.0;
        double seconds = e.due - NowOf(e.clock);
        if (e.clock == SchedulerClock::Scaled) {
            if (timeScale <= 0.0) continue;
            // Turns game time into frame time: 2 seconds left at scale 0.5 take 4.
            seconds /= timeScale;
        }
        // An overdue call counts as due now.
        seconds = std::max(0.0, seconds);
        if (!wait || seconds < *wait) wait = seconds;
    }
    return wait;
}

}  // namespace engine
