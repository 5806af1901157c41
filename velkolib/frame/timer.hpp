#pragma once
// A named one-shot or repeating timer on a scene object of its own, advanced
// once per frame by the engine's scheduler. Time the app spends in the
// background never counts, even for real-time timers.
#include <functional>
#include <string>

#include "velkolib/frame/pause_behaviour.hpp"

namespace VelkoLib {

class Timer : public PauseBehaviour {
public:
    using CompleteEvent = std::function<void()>;
    using UpdateEvent = std::function<void(float progress)>;

    bool isLog = true;
    UpdateEvent updateEvent;
    CompleteEvent onCompleted;
    float timeTarget = 0.0f;
    float timeStart = 0.0f;
    float timeNow = 0.0f;
    float now = 0.0f;
    float offsetTime = 0.0f;
    float _pauseTime = 0.0f;
    bool isTimer = false;
    bool isDestory = true;
    bool isEnd = false;
    bool isIgnoreTimeScale = true;
    bool isRepeate = false;

    // A new timer on a new object of the active scene; it dies with the scene.
    static Timer& createTimer(const std::string& name);
    // A new timer under the library's persistent root; it survives scene loads.
    static Timer& createLibraryTimer(const std::string& name);

    void startTiming(float time, CompleteEvent onCompleted, UpdateEvent update,
                     bool isIgnoreTimeScale = true, bool isRepeate = false, bool isDestory = true);
    // The clock: real time since start, or game time.
    float Time_() const;
    float GetLeftTime() const;
    void pauseTimer();
    void connitueTimer();
    void reStartTimer();
    void changeTargetTime(float t) { timeTarget += t; }
    void destory();

    void OnPauseGame() override;
    void OnResumeGame() override;

private:
    // One frame of a running timer.
    void Tick();
    // Starts or stops the per-frame ticks on the engine's scheduler.
    // How often a due timer checks until it completes (one frame).
    static constexpr float kCheckInterval = 1.0f / 60.0f;
    void Ticking(bool on);

    engine::ScheduledCall ticks_;
};

}  // namespace VelkoLib
