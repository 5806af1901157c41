#pragma once
// Handles to tweens and sequences owned by a TweenManager: cheap to copy, inert once the tween is
// gone. A handle must not outlive its manager.
#include <functional>
#include <string>
#include <utility>

#include "platform/tween/ease.hpp"
#include "platform/tween/tween_key.hpp"
#include "platform/tween/tween_timing.hpp"

namespace engine {

class TweenManager;
namespace tween_detail {
struct TweenEntry;
}

// Identity and control shared by tweens and sequences; every call on a dead tween does nothing.
// A tween nested in a sequence is controlled through the sequence: its own Pause, Play and
// Complete are ignored, Kill takes it out.
class TweenHandle {
public:
    // A handle to nothing.
    TweenHandle() = default;

    // True while the tween exists (neither killed nor completed).
    bool IsActive() const;
    // True while active and not paused (a nested tween follows its sequence).
    bool IsPlaying() const;
    // Seconds played after the delay, loops included.
    float Elapsed() const;
    // Seconds of one loop; for a sequence the end of its last item.
    float Duration() const;
    // Ends the tween; with complete it first jumps to the end and fires OnComplete.
    void Kill(bool complete = false);
    // Stops advancing until Play.
    void Pause();
    // Resumes after Pause.
    void Play();
    // Jumps to the end (of the current loop when endless), fires OnComplete and ends the tween.
    void Complete();

    // Same manager and same tween.
    bool operator==(const TweenHandle&) const = default;

protected:
    // Which callback a setter replaces.
    enum class Event { Start, Update, Complete, Kill };

    TweenHandle(TweenManager* manager, TweenKey key) : manager_(manager), key_(key) {}

    tween_detail::TweenEntry* Entry() const;
    void ApplyDelay(float seconds);
    void ApplyLoops(int count, LoopType type);
    void ApplyUnscaled(bool unscaled);
    void ApplyId(std::string id);
    void ApplyTag(int tag);
    void ApplyCallback(Event event, std::function<void()> fn);

    TweenManager* manager_ = nullptr;  // not owned
    TweenKey key_;

    friend class Sequence;
};

// Fluent settings shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    // Waits this many seconds before starting; ignored once started or nested.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    // Plays `count` times (kEndlessLoops for ever; below 1 means once); ignored once started or
    // nested. An endless tween put into a sequence plays once.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        ApplyLoops(count, type);
        return Me();
    }
    // True: advances with unscaled time, so a time scale of 0 does not halt it.
    Self& SetUpdate(bool unscaled) {
        ApplyUnscaled(unscaled);
        return Me();
    }
    // Names the tween for KillById, PauseById and PlayById.
    Self& SetId(std::string id) {
        ApplyId(std::move(id));
        return Me();
    }
    // Groups the tween for KillByTag.
    Self& SetTag(int tag) {
        ApplyTag(tag);
        return Me();
    }
    // Called once when the delay is over, after the start value is read.
    Self& OnStart(std::function<void()> fn) {
        ApplyCallback(Event::Start, std::move(fn));
        return Me();
    }
    // Called after every step that moved the tween.
    Self& OnUpdate(std::function<void()> fn) {
        ApplyCallback(Event::Update, std::move(fn));
        return Me();
    }
    // Called when the tween reaches its end, not when it is killed without completing.
    Self& OnComplete(std::function<void()> fn) {
        ApplyCallback(Event::Complete, std::move(fn));
        return Me();
    }
    // Called when the tween ends for any reason except the death of its target.
    Self& OnKill(std::function<void()> fn) {
        ApplyCallback(Event::Kill, std::move(fn));
        return Me();
    }

protected:
    TweenSettings() = default;
    TweenSettings(TweenManager* manager, TweenKey key) : TweenHandle(manager, key) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// Handle to a tween of one value.
class Tween final : public TweenSettings<Tween> {
public:
    // A handle to nothing.
    Tween() = default;

    // Curve of the progress; OutQuad unless set. May change at any time.
    Tween& SetEase(Ease ease);
    // True: the end value is a change added to the start value; ignored once started or nested.
    Tween& SetRelative(bool relative = true);

private:
    friend class TweenManager;
    Tween(TweenManager* manager, TweenKey key) : TweenSettings(manager, key) {}
};

// Handle to a sequence: a timeline of tweens and callbacks played as one. Its contents can be
// changed only before it starts and before it is nested; a tween put into it must not have run.
class Sequence final : public TweenSettings<Sequence> {
public:
    // A handle to nothing.
    Sequence() = default;

    // Places the tween at the current end.
    Sequence& Append(const TweenHandle& tween);
    // Places the tween where the previous Append, Join or Insert placed its tween.
    Sequence& Join(const TweenHandle& tween);
    // Places the tween at `at` seconds.
    Sequence& Insert(float at, const TweenHandle& tween);
    // Adds an empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    // Shifts everything later by an empty stretch at the start.
    Sequence& PrependInterval(float seconds);
    // Calls fn at the current end.
    Sequence& AppendCallback(std::function<void()> fn);
    // Calls fn at `at` seconds.
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    friend class TweenManager;
    Sequence(TweenManager* manager, TweenKey key) : TweenSettings(manager, key) {}
};

}  // namespace engine
