#pragma once
// Internal record of one tween or sequence; only the TweenManager and the handles touch it.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object_id.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/property_track.hpp"
#include "platform/tween/tween_key.hpp"
#include "platform/tween/tween_timing.hpp"

namespace engine::tween_detail {

// Callback without arguments.
using Callback = std::function<void()>;

// One entry on a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    double start = 0.0;   // seconds from the start of the sequence's loop
    double length = 0.0;  // the nested tween's delay + loops x duration; 0 for a callback
    TweenKey child;       // the nested tween; no slot for a callback
    Callback callback;    // set for a callback item

    // True for a callback item.
    bool IsCallback() const { return child.slot == kNoTweenSlot; }
};

// State of one tween or sequence.
struct TweenEntry {
    TweenKey self;            // own slot and generation
    bool inUse = false;       // the slot holds a tween
    bool killed = false;      // dead; the slot is freed when no pass is running
    bool paused = false;      // skipped by Update
    bool started = false;     // delay over, start value read
    bool finished = false;    // stands at the end of its last loop
    bool advanced = false;    // Update has moved it on its own
    bool unscaled = false;    // advances with unscaled time
    bool relative = false;    // the end value is a change from the start value
    bool isSequence = false;  // drives items instead of a value
    TweenKey parent;          // owning sequence, if nested
    ObjectId target = kNoObject;
    std::string id;
    std::optional<int> tag;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    double delay = 0.0;
    double duration = 0.0;  // one loop; for a sequence the end of its last item
    double position = 0.0;  // seconds on its own timeline, delay included
    Track track;
    std::vector<SequenceItem> items;  // sorted by start; frozen once the sequence starts
    double lastInsertAt = 0.0;        // where Join places the next tween
    std::uint32_t callbackEdits = 0;  // bumped whenever a callback is replaced
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback onKill;

    // True while owned and driven by a sequence.
    bool IsNested() const { return parent.slot != kNoTweenSlot; }
    // Timing settings and sequence contents are fixed once started or nested.
    bool Locked() const { return started || IsNested(); }
    // Delay plus every loop; infinite for endless loops of a non-zero duration.
    double TotalLength() const {
        if (loops == kEndlessLoops) {
            return duration > 0.0 ? std::numeric_limits<double>::infinity() : delay;
        }
        return delay + duration * loops;
    }
};

}  // namespace engine::tween_detail
