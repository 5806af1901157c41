#pragma once
// A small clock: frame-counting (the ad clock) or countdown to an end value.
#include <functional>
#include <vector>

namespace VelkoLib {

class Timing {
  public:
    using Listener = std::function<void()>;

    Timing() = default;
    explicit Timing(float endTime) : _endTime(endTime) {}

    float CurrTime() const { return _currTime; }
    void SetCurrTime(float value) { _currTime = value; }
    void BeginTiming() { _startTiming = true; }
    void ContinueTiming() { _startTiming = true; }
    void StopTiming() { _startTiming = false; }
    void PauseTiming() { _startTiming = false; }
    void ResetTiming() {
        _startTiming = false;
        _currTime = 0.0f;
    }
    void RestartTiming() {
        _startTiming = true;
        _currTime = 0.0f;
    }
    bool IfTimingPause() const { return !_startTiming; }
    void ResetEndTime(float endTime) { _endTime = endTime; }
    float EndTime() const { return _endTime; }

    // Countdown form: value += deltaTime; at the end value the value stays
    // there and the time-is-up listeners run (again on every later update).
    void UpdateTiming(float deltaTime);
    // Frame-counting form: value += 1 / targetFrameRate whatever deltaTime is.
    void TickTiming(float deltaTime, int targetFrameRate = 60);

    void AddTimingHandler(Listener fn) { TimingHandler.push_back(std::move(fn)); }
    void AddSaveTiming(Listener fn) { SaveTiming.push_back(std::move(fn)); }
    void ClearTimingHandler() { TimingHandler.clear(); }
    void ClearSaveTiming() { SaveTiming.clear(); }

    std::vector<Listener> TimingHandler;
    std::vector<Listener> SaveTiming;
    float _timePeriod = 0.0f;

  private:
    static void Run(const std::vector<Listener>& listeners);

    bool _startTiming = false;
    float _currTime = 0.0f;
    float _endTime = 0.0f;
};

}  // namespace VelkoLib
