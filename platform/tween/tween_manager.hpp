#pragma once
// Owns and advances every tween of an engine. Tweens hold their target by id and end with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/object_id.hpp"
#include "platform/tween/property_track.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_key.hpp"
#include "platform/tween/tween_timing.hpp"

namespace engine {

// Owner of all tweens and sequences. Callbacks may create, kill or complete tweens (or call
// KillAll) at any time; killed tweens are freed once the outermost call returns.
class TweenManager {
public:
    // Tells whether a target still exists.
    using AliveCheck = std::function<bool(ObjectId)>;

    // isAlive is asked before a tween touches its target; empty means every target lives.
    explicit TweenManager(AliveCheck isAlive);
    // Drops every tween without callbacks.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens a value to endValue in `duration` seconds, starting from the getter's value when the
    // tween starts (after its delay). Without a getter or setter the handle is inert.
    template <TweenValue T>
    Tween To(ObjectId target, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(const T&)>> setter, T endValue,
             float duration) {
        if (!getter || !setter) return Tween{};
        return MakeTween(target,
                         Track(PropertyTrack<T>{std::move(getter), std::move(setter), endValue}),
                         duration);
    }
    // Starts an empty sequence; kNoObject when it belongs to no object.
    Sequence NewSequence(ObjectId target = kNoObject);

    // Advances every tween by one frame; unscaled tweens use unscaledDelta. Tweens created
    // during the call first move on the next one. Ignored when called from a tween callback.
    void Update(float scaledDelta, float unscaledDelta);

    // Ends every tween existing at the call, optionally completing each first.
    void KillAll(bool complete = false);
    // Ends every tween (nested ones too) driving `target`.
    void KillTarget(ObjectId target, bool complete = false);
    // Ends every tween (nested ones too) with this id.
    void KillById(std::string_view id, bool complete = false);
    // Ends every tween (nested ones too) with this tag.
    void KillByTag(int tag, bool complete = false);
    // Pauses every tween running on its own.
    void PauseAll();
    // Resumes every paused tween.
    void PlayAll();
    // Pauses the tweens with this id.
    void PauseById(std::string_view id);
    // Resumes the tweens with this id.
    void PlayById(std::string_view id);

    // Tweens and sequences running on their own (a nested tween counts with its sequence).
    int ActiveCount() const;
    // Playing tweens and sequences that will end by themselves (neither endless nor paused).
    int FiniteCount() const;
    // Tweens and sequences running on their own that are not paused (endless ones too).
    int PlayingCount() const;
    // True while any tween, nested or not, paused or not, drives `target`.
    bool IsTweening(ObjectId target) const;

private:
    friend class TweenHandle;
    friend class Sequence;
    class PassGuard;
    using Entry = tween_detail::TweenEntry;
    enum class Placement { Append, Join, At };

    Tween MakeTween(ObjectId target, Track track, float duration);
    TweenKey Allocate();
    Entry* Find(TweenKey key) const;
    bool TargetAlive(const Entry& e) const;
    template <class Match>
    void KillMatching(Match match, bool complete);

    // Lifetime.
    void KillKey(TweenKey key, bool complete);
    void KillEntry(Entry& e, bool complete);
    void CompleteEntry(Entry& e);
    void Retire(Entry& e, bool silent);
    void Compact();
    void Fire(Entry& e, std::function<void()> Entry::*which);

    // Playback.
    void Goto(Entry& e, double position, bool silent);
    void GotoTween(Entry& e, double position, bool silent);
    void GotoSequence(Entry& e, double position, bool silent);
    // After a step that moved E: reports the update, then completion on first reaching the end.
    void ReportStep(Entry& e, bool finished, bool silent);
    void PlaySpan(Entry& e, const LoopPoint& from, const LoopPoint& to, bool fresh, bool silent);
    void Sweep(Entry& e, double from, double to, bool includeStart, bool silent);
    bool CaptureStart(Entry& e);
    bool ApplyValue(Entry& e, float progress);

    // Sequence contents.
    Entry* EditableSequence(TweenKey key) const;
    void Nest(TweenKey sequence, TweenKey child, Placement placement, double at);
    void AddInterval(TweenKey sequence, double seconds, bool atStart);
    void AddCallback(TweenKey sequence, std::function<void()> fn, std::optional<double> at);

    AliveCheck isAlive_;
    std::vector<std::unique_ptr<Entry>> slots_;  // stable addresses while callbacks run
    std::vector<std::uint32_t> order_;           // slots of running tweens in creation order
    std::vector<std::uint32_t> free_;            // slots ready for reuse
    std::vector<std::uint32_t> doomed_;          // killed slots waiting to be freed
    int depth_ = 0;                              // nesting of calls that may run callbacks
    bool dirty_ = false;                         // order_ or doomed_ need cleaning
};

}  // namespace engine
