#include "platform/engine/scheduler.hpp"

#include <algorithm>

namespace engine {

void Scheduler::Schedule(ObjectId owner, std::string name, double now, float delay, float rate,
                         std::function<void()> fn) {
    entries_.push_back(Entry{owner, std::move(name), now + std::max(0.0f, delay), rate, nextSeq_++,
                             false, std::move(fn)});
}

void Scheduler::Cancel(ObjectId owner, const std::string& name) {
    for (auto& e : entries_) {
        if (e.owner == owner && (name.empty() || e.name == name)) e.cancelled = true;
    }
}

void Scheduler::CancelOwner(ObjectId owner) { Cancel(owner, std::string()); }

bool Scheduler::IsScheduled(ObjectId owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.name == name;
    });
}

std::size_t Scheduler::size() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return !e.cancelled; }));
}

std::size_t Scheduler::OneShotCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.cancelled && e.rate <= 0.0f;
    }));
}

std::optional<double> Scheduler::EarliestDue() const {
    std::optional<double> due;
    for (const Entry& e : entries_) {
        if (!e.cancelled && (!due || e.due < *due)) due = e.due;
    }
    return due;
}

bool Scheduler::HasRepeating() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.cancelled && e.rate > 0.0f; });
}

void Scheduler::Run(double now) {
    if (running_) return;
    running_ = true;
    passStartSeq_ = nextSeq_;
    // Entries may be added while calls run, so work by index and re-find the
    // earliest due entry each time; the list stays short.
    for (;;) {
        std::size_t best = entries_.size();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.cancelled || e.seq >= passStartSeq_ || e.due > now) continue;
            if (best == entries_.size() || e.due < entries_[best].due ||
                (e.due == entries_[best].due && e.seq < entries_[best].seq)) {
                best = i;
            }
        }
        if (best == entries_.size()) break;
        std::function<void()> fn;
        Entry& e = entries_[best];
        if (e.rate > 0.0f) {
            // A repeating call fires at most once per pass and keeps its phase.
            fn = e.fn;
            e.due += e.rate;
            e.seq = nextSeq_++;
        } else {
            fn = std::move(e.fn);
            e.cancelled = true;
        }
        if (fn) fn();
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
    running_ = false;
}

}  // namespace engine
