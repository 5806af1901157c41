/*
 * Stores tweens in reusable slots, advances them once per frame and ends them on request or when
 * they finish. Update walks order_ and sends each free-standing entry through Goto, which writes
 * values and runs callbacks. Ending is split in two: Retire marks an entry killed and lists it in
 * doomed_, and Compact later recycles the slot. A PassGuard around calls that may run callbacks
 * counts depth_, and Compact runs when the outermost one leaves, so entries stay in place while
 * callbacks are still using them.
 */
#include "platform/tween/tween_manager.hpp"

#include <cmath>
#include <utility>

#include "platform/tween/tween_entry.hpp"
#include "platform/tween/tween_guard.hpp"

namespace engine {
namespace {

// NaN, infinite and negative input becomes 0, so a bad frame delta leaves tweens where they are;
// MakeTween cleans durations the same way.
double SanitizeDelta(float delta) {
    return std::isfinite(delta) && delta > 0.0f ? static_cast<double>(delta) : 0.0;
}

}  // namespace

TweenManager::TweenManager(AliveCheck isAlive) : isAlive_(std::move(isAlive)) {}

TweenManager::~TweenManager() {
    // Closures destroyed below may reach back into the manager; let them find it empty.
    ++depth_;
    // With slots_ emptied, Find rejects every old key, and the raised depth_ makes Update return
    // at once and keeps a PassGuard from compacting. Entries are destroyed directly, so onKill
    // does not fire.
    std::vector<std::unique_ptr<Entry>> dropped = std::move(slots_);
    slots_.clear();
    order_.clear();
    dropped.clear();
}

Tween TweenManager::MakeTween(ObjectId target, Track track, float duration) {
    const TweenKey key = Allocate();
    Entry& e = *slots_[key.slot];
    e.target = target;
    e.track = std::move(track);
    e.duration = SanitizeDelta(duration);
    return Tween(this, key);
}

Sequence TweenManager::NewSequence(ObjectId target) {
    const TweenKey key = Allocate();
    Entry& e = *slots_[key.slot];
    e.target = target;
    e.isSequence = true;
    return Sequence(this, key);
}

// Takes the most recently freed slot, whose next key Compact has already written, or grows slots_
// with generation 0. The slot joins the end of order_, which keeps creation order.
TweenKey TweenManager::Allocate() {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Entry>());
        slots_.back()->self = TweenKey{slot, 0};
    }
    Entry& e = *slots_[slot];
    e.inUse = true;
    order_.push_back(slot);
    return e.self;
}

TweenManager::Entry* TweenManager::Find(TweenKey key) const {
    if (key.slot >= slots_.size()) return nullptr;
    Entry* e = slots_[key.slot].get();
    // A killed entry is hidden from handles at once, although its slot is freed later. After
    // reuse, an old key with generation 0 fails against generation 1.
    if (!e->inUse || e->killed || e->self.generation != key.generation) return nullptr;
    return e;
}

bool TweenManager::TargetAlive(const Entry& e) const {
    return e.target == kNoObject || !isAlive_ || isAlive_(e.target);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A callback calling Update would move every tween twice in one frame.
    if (depth_ > 0) return;
    PassGuard pass(*this);
    const double scaled = SanitizeDelta(scaledDelta);
    const double unscaled = SanitizeDelta(unscaledDelta);
    // Tweens created during the pass are appended behind `count` and wait for the next frame.
    const std::size_t count = order_.size();
    // Callbacks may append to order_ and reallocate it, so it is read by index. It cannot shrink
    // here, since Compact waits for the guard to leave.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *slots_[order_[i]];
        if (e.killed || e.paused || e.IsNested()) continue;
        if (!TargetAlive(e)) {
            Retire(e, true);
            continue;
        }
        e.advanced = true;
        // Goto clamps overshoot: position 0.9 plus 0.2 on a total length of 1 lands on 1.
        Goto(e, e.position + (e.unscaled ? unscaled : scaled), false);
        // onComplete has already fired inside Goto, so onKill comes after it.
        if (e.finished && !e.killed) Retire(e, false);
    }
}

void TweenManager::KillKey(TweenKey key, bool complete) {
    if (Entry* e = Find(key)) {
        PassGuard guard(*this);
        KillEntry(*e, complete);
    }
}

void TweenManager::KillEntry(Entry& e, bool complete) {
    if (e.killed) return;
    if (complete) {
        CompleteEntry(e);
        if (e.killed) return;  // its target was gone, or a callback killed it
    }
    Retire(e, false);
}

void TweenManager::CompleteEntry(Entry& e) {
    if (!TargetAlive(e)) {
        Retire(e, true);
        return;
    }
    if (e.loops == kEndlessLoops) {
        // Endless: finish the loop being played.
        const LoopPoint now = Locate(e.position - e.delay, e.duration, e.loops);
        constexpr std::int64_t kMaxLoops = 1 << 30;
        // If loop 2 is playing, loops becomes 3, which gives TotalLength a finite end to jump to.
        // The cap of 2^30 keeps the value within int.
        e.loops = static_cast<int>(std::min(now.loop + 1, kMaxLoops));
    }
    Goto(e, e.TotalLength(), false);
}

void TweenManager::Retire(Entry& e, bool silent) {
    if (e.killed) return;
    // Set before any callback runs, so a kill from inside onKill returns early and the slot enters
    // doomed_ just once.
    e.killed = true;
    dirty_ = true;
    doomed_.push_back(e.self.slot);
    // Items are frozen once started and cannot be edited on a killed sequence.
    for (const tween_detail::SequenceItem& item : e.items) {
        // Children retire first, so their onKill callbacks run before the sequence's own.
        if (Entry* child = Find(item.child)) Retire(*child, silent);
    }
    // A dead target's closures may point at freed objects: nothing more is called.
    if (!silent) Fire(e, &Entry::onKill);
}

void TweenManager::Fire(Entry& e, std::function<void()> Entry::*which) {
    std::function<void()>& slot = e.*which;
    if (!slot) return;
    // Run from a local so the callback may replace or clear itself while it runs.
    std::function<void()> running;
    // The stored callback is empty while it runs, so firing it again from within does nothing.
    running.swap(slot);
    const std::uint32_t edits = e.callbackEdits;
    running();
    if (e.callbackEdits == edits) running.swap(slot);
}

void TweenManager::Compact() {
    ++depth_;  // closures destroyed here may kill or create tweens
    // Destroying a closure may kill more tweens, which sets dirty_ again; the loop repeats until a
    // round leaves nothing behind.
    while (dirty_) {
        dirty_ = false;
        // order_ is cleaned before slots are freed; otherwise a reused slot would appear in it
        // twice and advance twice per frame.
        std::erase_if(order_, [this](std::uint32_t slot) {
            const Entry& e = *slots_[slot];
            return e.killed || e.IsNested();
        });
        std::vector<std::uint32_t> doomed;
        // Swapped out so that kills during the loop push to doomed_ without disturbing the list
        // being walked.
        doomed.swap(doomed_);
        for (const std::uint32_t slot : doomed) {
            Entry& e = *slots_[slot];
            Entry old = std::move(e);
            e = Entry{};
            // The raised generation is what makes handles to the old tween stale.
            e.self = TweenKey{slot, old.self.generation + 1};
            free_.push_back(slot);
            // `old` dies here, with the slot already clean.
        }
    }
    --depth_;
}

// Scans slots_ instead of order_, because Compact drops nested tweens from order_ and they must
// match too. Freed slots remain in slots_, hence the inUse test.
template <class Match>
void TweenManager::KillMatching(Match match, bool complete) {
    PassGuard guard(*this);
    // Tweens created by callbacks during this call are spared.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *slots_[i];
        if (e.inUse && !e.killed && match(e)) KillEntry(e, complete);
    }
}

void TweenManager::KillAll(bool complete) {
    PassGuard guard(*this);
    // Creation order, so completion callbacks fire in a predictable order; nested tweens go with
    // their sequence.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *slots_[order_[i]];
        if (!e.killed && !e.IsNested()) KillEntry(e, complete);
    }
}

void TweenManager::KillTarget(ObjectId target, bool complete) {
    // Without this, every tween that belongs to no object would match.
    if (target == kNoObject) return;
    KillMatching([target](const Entry& e) { return e.target == target; }, complete);
}

void TweenManager::KillById(std::string_view id, bool complete) {
    if (id.empty()) return;
    // The text behind id is compared between callbacks, so it must stay valid until the call
    // returns.
    KillMatching([id](const Entry& e) { return e.id == id; }, complete);
}

void TweenManager::KillByTag(int tag, bool complete) {
    KillMatching([tag](const Entry& e) { return e.tag == tag; }, complete);
}

void TweenManager::PauseAll() {
    // No callback runs here, so no guard is needed. Called during Update, it also stops tweens
    // later in order_ from moving this frame.
    for (const std::uint32_t slot : order_) slots_[slot]->paused = true;
}

void TweenManager::PlayAll() {
    for (const std::uint32_t slot : order_) slots_[slot]->paused = false;
}

void TweenManager::PauseById(std::string_view id) {
    if (id.empty()) return;
    for (const std::uint32_t slot : order_) {
        Entry& e = *slots_[slot];
        if (e.id == id) e.paused = true;
    }
}

void TweenManager::PlayById(std::string_view id) {
    if (id.empty()) return;
    for (const std::uint32_t slot : order_) {
        Entry& e = *slots_[slot];
        if (e.id == id) e.paused = false;
    }
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const std::uint32_t slot : order_) {
        const Entry& e = *slots_[slot];
        if (!e.killed && !e.IsNested()) ++count;
    }
    return count;
}

// With three free-standing tweens, one paused and another endless, this gives 1, PlayingCount 2
// and ActiveCount 3. Killed entries can linger in order_ until Compact, so each count skips them.
int TweenManager::FiniteCount() const {
    int count = 0;
    for (const std::uint32_t slot : order_) {
        const Entry& e = *slots_[slot];
        if (!e.killed && !e.IsNested() && !e.paused && e.loops != kEndlessLoops) ++count;
    }
    return count;
}

int TweenManager::PlayingCount() const {
    int count = 0;
    for (const std::uint32_t slot : order_) {
        const Entry& e = *slots_[slot];
        if (!e.killed && !e.IsNested() && !e.paused) ++count;
    }
    return count;
}

bool TweenManager::IsTweening(ObjectId target) const {
    if (target == kNoObject) return false;
    for (const std::unique_ptr<Entry>& e : slots_) {
        if (e->inUse && !e->killed && e->target == target) return true;
    }
    return false;
}

}  // namespace engine
