#pragma once
// A play-time counter kept across scene loads and restarts, with two checks
// that show an interstitial once 1.5 periods (90 counted seconds) have
// passed. No game code calls the checks; a scene may bind them to controls.
// The live interstitial clock is the library's InterTiming: this counter
// keeps its own stored key, so it never moves that clock.
#include <memory>
#include <string>

#include "platform/engine/component.hpp"
#include "velkolib/ads/timing.hpp"

class UseTiming : public engine::Component {
  public:
    // The live counter, or nullptr.
    static UseTiming* Instance;
    // Stored float of the counted seconds ("countTime" is the ad clock's).
    static constexpr const char* COUNT_TIME = "UseTimingCountTime";
    // Counted seconds between two stores of the counter.
    static constexpr float kSaveStep = 20.0f;

    std::unique_ptr<VelkoLib::Timing> timing;
    float _timePeriod = 60.0f;

    // Seconds counted before an interstitial is due (1.5 periods).
    float DueTime() const { return 1.5f * _timePeriod; }

    // At the end screen: show and report "End" + timingName; elsewhere only
    // once the mode's tutorial was seen. Preloads when not due or not ready.
    void ThreeTiming(const std::string& timingName);
    // Shows and reports timingName when due and ready, else preloads.
    void InterShowTiming(const std::string& timingName);
    // True when the tutorial-seen key of the mode being played holds 1.
    bool IfADinterShow() const;
    // Stores 0 and counts again from 0.
    void ResetSaveTime();
    // Stores the counter when it is more than kSaveStep past the stored value.
    void SaveTime();
    float GetCurrTime() const { return timing ? timing->CurrTime() : 0.0f; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Shows the interstitial and reports it under timingName.
    static void ShowAndReport(const std::string& timingName);

    bool duplicate_ = false;
};
