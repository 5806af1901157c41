#include "velkolib/frame/timer.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "velkolib/frame/velko_dont_destroy.hpp"

namespace VelkoLib {

Timer& Timer::createTimer(const std::string& name) {
    engine::Engine& e = *engine::Engine::Current();
    return e.CreateObject(name).AddComponent<Timer>();
}

Timer& Timer::createLibraryTimer(const std::string& name) {
    engine::Engine& e = *engine::Engine::Current();
    return e.CreateObject(name, &VelkoDontDestroy::FindOrMakeRoot(e)).AddComponent<Timer>();
}

float Timer::Time_() const {
    const auto& t = engine().time();
    return static_cast<float>(isIgnoreTimeScale ? t.realtimeSinceStartup : t.time);
}

void Timer::startTiming(float time, CompleteEvent completed, UpdateEvent update,
                        bool ignoreTimeScale, bool repeat, bool destroy) {
    timeTarget = time;
    if (completed) onCompleted = std::move(completed);
    if (update) updateEvent = std::move(update);
    isIgnoreTimeScale = ignoreTimeScale;
    isRepeate = repeat;
    isDestory = destroy;
    timeStart = Time_();
    offsetTime = 0.0f;
    isEnd = false;
    isTimer = true;
    Ticking(true);
}

void Timer::Ticking(bool on) {
    // A running one-shot timer counts as pending work (the driver's settle
    // waits for it); a repeating or stopped one does not.
    ticks_.Cancel();
    if (!on) return;
    // The engine cancels the ticks with the timer's object. A timer that
    // reports progress ticks every frame; any other sleeps until it is due and
    // then checks every frame until it completes, so a still screen can idle.
    engine::CallOptions options{.owner = id(),
                                .name = "Timer",
                                .clock = isIgnoreTimeScale ? engine::SchedulerClock::Unscaled
                                                           : engine::SchedulerClock::Scaled,
                                .finite = !isRepeate};
    if (updateEvent) {
        ticks_ = engine().scheduler().EveryFrame([this] { Tick(); }, std::move(options));
        return;
    }
    const float elapsed = Time_() - offsetTime - timeStart;
    const float wait = std::max(0.0f, timeTarget - elapsed);
    ticks_ = engine().scheduler().Every(wait, kCheckInterval, [this] { Tick(); }, std::move(options));
}

float Timer::GetLeftTime() const { return std::clamp(timeTarget - now, 0.0f, timeTarget); }

void Timer::pauseTimer() {
    if (isEnd) {
        if (isLog) spdlog::warn("--timer '{}' has ended, pause ignored", gameObject().name());
        return;
    }
    if (isTimer) {
        isTimer = false;
        _pauseTime = Time_();
        Ticking(false);
    }
}

void Timer::connitueTimer() {
    if (isEnd) {
        if (isLog) spdlog::warn("--timer '{}' has ended, resume ignored", gameObject().name());
        return;
    }
    if (!isTimer) {
        offsetTime += Time_() - _pauseTime;
        isTimer = true;
        Ticking(true);
    }
}

void Timer::reStartTimer() {
    timeStart = Time_();
    offsetTime = 0.0f;
}

void Timer::destory() {
    isTimer = false;
    isEnd = true;
    Ticking(false);
    if (isDestory) engine().Destroy(gameObject());
}

void Timer::OnPauseGame() {
    PauseBehaviour::OnPauseGame();
    pauseTimer();
}

void Timer::OnResumeGame() {
    PauseBehaviour::OnResumeGame();
    connitueTimer();
}

void Timer::Tick() {
    if (!isTimer || !isActiveAndEnabled()) return;
    timeNow = Time_() - offsetTime;
    now = timeNow - timeStart;
    if (updateEvent) updateEvent(timeTarget > 0 ? std::clamp(now / timeTarget, 0.0f, 1.0f) : 1.0f);
    if (now > timeTarget) {
        if (onCompleted) onCompleted();
        if (isDestroyed()) return;  // the listener may destroy the timer
        if (isRepeate) {
            timeStart = Time_();
            offsetTime = 0.0f;
            if (!updateEvent) Ticking(true);  // sleep until the next round is due
        } else {
            destory();
        }
    }
}

}  // namespace VelkoLib
