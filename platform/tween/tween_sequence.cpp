// Laying out a sequence's timeline.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/tween/tween_entry.hpp"
#include "platform/tween/tween_manager.hpp"

namespace engine {
namespace {

double SanitizeTime(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

// Keeps items sorted by start; equal starts stay in the order they were added.
void InsertItem(tween_detail::TweenEntry& sequence, tween_detail::SequenceItem item) {
    auto& items = sequence.items;
    const auto at = std::upper_bound(
        items.begin(), items.end(), item.start,
        [](double start, const tween_detail::SequenceItem& other) { return start < other.start; });
    sequence.duration = std::max(sequence.duration, item.start + item.length);
    items.insert(at, std::move(item));
}

}  // namespace

TweenManager::Entry* TweenManager::EditableSequence(TweenKey key) const {
    Entry* e = Find(key);
    // A started sequence is being swept; a nested one has its length fixed in its parent.
    return e && e->isSequence && !e->Locked() ? e : nullptr;
}

void TweenManager::Nest(TweenKey sequenceKey, TweenKey childKey, Placement placement, double at) {
    Entry* sequence = EditableSequence(sequenceKey);
    Entry* child = Find(childKey);
    if (!sequence || !child || child == sequence) return;
    // A tween already driven elsewhere, or already moving on its own, stays where it is.
    if (child->IsNested() || child->started || child->advanced) return;
    // An endless tween would hold the sequence for ever.
    if (child->loops == kEndlessLoops) child->loops = 1;
    double start = 0.0;
    switch (placement) {
        case Placement::Append: start = sequence->duration; break;
        case Placement::Join: start = sequence->lastInsertAt; break;
        case Placement::At: start = SanitizeTime(at); break;
    }
    child->parent = sequenceKey;
    child->paused = false;
    InsertItem(*sequence, tween_detail::SequenceItem{start, child->TotalLength(), childKey, {}});
    sequence->lastInsertAt = start;
    dirty_ = true;  // drop the child from the running list
}

void TweenManager::AddInterval(TweenKey sequenceKey, double seconds, bool atStart) {
    Entry* sequence = EditableSequence(sequenceKey);
    if (!sequence) return;
    seconds = SanitizeTime(seconds);
    if (atStart) {
        for (tween_detail::SequenceItem& item : sequence->items) item.start += seconds;
        sequence->lastInsertAt += seconds;
    }
    sequence->duration += seconds;
}

void TweenManager::AddCallback(TweenKey sequenceKey, std::function<void()> fn,
                               std::optional<double> at) {
    Entry* sequence = EditableSequence(sequenceKey);
    if (!sequence || !fn) return;
    const double start = at ? SanitizeTime(*at) : sequence->duration;
    InsertItem(*sequence, tween_detail::SequenceItem{start, 0.0, TweenKey{}, std::move(fn)});
}

}  // namespace engine
