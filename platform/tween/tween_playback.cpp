// Moving tweens and sequences along their timelines.
#include <algorithm>
#include <tuple>
#include <type_traits>
#include <variant>

#include "platform/tween/tween_entry.hpp"
#include "platform/tween/tween_manager.hpp"

namespace engine {
namespace {

// Position inside one loop of a sequence's items; odd yoyo legs run from the end back.
double ItemTime(const tween_detail::TweenEntry& e, std::int64_t loop, double t) {
    const bool backwards = PlaysBackwards(e.loopType, LoopPoint{loop, t, false});
    return e.duration * (backwards ? 1.0 - t : t);
}

}  // namespace

void TweenManager::Goto(Entry& e, double position, bool silent) {
    if (e.isSequence) {
        GotoSequence(e, position, silent);
    } else {
        GotoTween(e, position, silent);
    }
}

bool TweenManager::CaptureStart(Entry& e) {
    if (!TargetAlive(e)) {
        Retire(e, true);
        return false;
    }
    std::visit(
        [&e](auto& track) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>) {
                track.Capture(e.relative);
            }
        },
        e.track);
    return !e.killed;  // the getter may have killed it
}

bool TweenManager::ApplyValue(Entry& e, float progress) {
    // Checked right before writing: an earlier callback of this pass may have destroyed it.
    if (!TargetAlive(e)) {
        Retire(e, true);
        return false;
    }
    std::visit(
        [progress](auto& track) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>) {
                track.setter(track.ValueAt(progress));
            }
        },
        e.track);
    return !e.killed;
}

void TweenManager::GotoTween(Entry& e, double position, bool silent) {
    position = std::clamp(position, 0.0, e.TotalLength());
    const double previous = e.position;
    e.position = position;
    if (!e.started) {
        if (position < e.delay - kTimeEpsilon) return;  // still waiting out the delay
        if (!CaptureStart(e)) return;
        e.started = true;
        if (!silent) {
            Fire(e, &Entry::onStart);
            if (e.killed) return;
        }
    } else if (position == previous) {
        return;  // nothing moved: nothing to write or report
    }
    const LoopPoint point = Locate(position - e.delay, e.duration, e.loops);
    if (!ApplyValue(e, Progress(e.ease, e.loopType, point))) return;
    ReportStep(e, point.finished, silent);
}

void TweenManager::GotoSequence(Entry& e, double position, bool silent) {
    if (!TargetAlive(e)) {
        Retire(e, true);
        return;
    }
    position = std::clamp(position, 0.0, e.TotalLength());
    const double previous = e.position;
    e.position = position;
    LoopPoint from{};
    bool fresh = false;
    if (!e.started) {
        if (position < e.delay - kTimeEpsilon) return;
        e.started = true;
        fresh = true;
        if (!silent) {
            Fire(e, &Entry::onStart);
            if (e.killed) return;
        }
    } else if (position == previous) {
        return;
    } else {
        from = Locate(previous - e.delay, e.duration, e.loops);
    }
    const LoopPoint to = Locate(position - e.delay, e.duration, e.loops);
    PlaySpan(e, from, to, fresh, silent);
    if (e.killed) return;
    ReportStep(e, to.finished, silent);
}

void TweenManager::ReportStep(Entry& e, bool finished, bool silent) {
    if (!silent) {
        Fire(e, &Entry::onUpdate);
        if (e.killed) return;
    }
    const bool reached = finished && !e.finished;
    e.finished = finished;
    if (reached && !silent) Fire(e, &Entry::onComplete);
}

void TweenManager::PlaySpan(Entry& e, const LoopPoint& from, const LoopPoint& to, bool fresh,
                            bool silent) {
    // Restart and incremental loops jump back to the start; a yoyo turns round where it is.
    const bool jumps = e.loopType != LoopType::Yoyo;
    if (std::tie(to.loop, to.t) >= std::tie(from.loop, from.t)) {
        for (std::int64_t loop = from.loop; loop <= to.loop; ++loop) {
            const bool first = loop == from.loop;
            if (!first && jumps) {
                Sweep(e, e.duration, 0.0, false, true);
                if (e.killed) return;
            }
            const double a = ItemTime(e, loop, first ? from.t : 0.0);
            const double b = ItemTime(e, loop, loop == to.loop ? to.t : 1.0);
            // Items at the very start fire on a fresh loop, not again at a yoyo's turn.
            Sweep(e, a, b, first ? fresh : jumps, silent);
            if (e.killed) return;
        }
    } else {
        // Only a sequence nested in a yoyo plays backwards.
        for (std::int64_t loop = from.loop; loop >= to.loop; --loop) {
            const bool first = loop == from.loop;
            if (!first && jumps) {
                Sweep(e, 0.0, e.duration, false, true);
                if (e.killed) return;
            }
            const double a = ItemTime(e, loop, first ? from.t : 1.0);
            const double b = ItemTime(e, loop, loop == to.loop ? to.t : 0.0);
            Sweep(e, a, b, false, silent);
            if (e.killed) return;
        }
    }
}

void TweenManager::Sweep(Entry& e, double from, double to, bool includeStart, bool silent) {
    // Items are frozen once the sequence started, so indices stay valid through callbacks.
    const std::vector<tween_detail::SequenceItem>& items = e.items;
    if (from <= to) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const tween_detail::SequenceItem& item = items[i];
            if (item.start > to + kTimeEpsilon) break;  // sorted: nothing further is reached
            if (item.IsCallback()) {
                // Each callback belongs to exactly one sweep: (from, to], plus from on a fresh loop.
                if (!silent && (includeStart || item.start > from + kTimeEpsilon)) item.callback();
            } else if (Entry* child = Find(item.child)) {
                Goto(*child, std::clamp(to - item.start, 0.0, item.length), silent);
            }
            if (e.killed) return;
        }
    } else {
        for (std::size_t i = items.size(); i-- > 0;) {
            const tween_detail::SequenceItem& item = items[i];
            if (item.IsCallback()) {
                // Backwards the span is [to, from): the turning point fired on the way out.
                const bool crossed =
                    item.start >= to - kTimeEpsilon && item.start < from - kTimeEpsilon;
                if (!silent && crossed) item.callback();
            } else if (Entry* child = Find(item.child); child && child->started) {
                Goto(*child, std::clamp(to - item.start, 0.0, item.length), silent);
            }
            if (e.killed) return;
        }
    }
}

}  // namespace engine
