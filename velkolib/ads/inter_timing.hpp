#pragma once
// The ad clock and the interstitial timing points: when the clock has reached
// the interstitial period and a network is ready, a one-second ad break
// ("VelkoUI"/"AdBreak") shows first, then the interstitial.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/component.hpp"
#include "velkolib/ads/open_watch.hpp"
#include "velkolib/ads/timing.hpp"

namespace engine {
class Text;
}

namespace VelkoLib {

class InterTiming : public engine::Component {
  public:
    using AdBreakCallback = std::function<void()>;

    static constexpr const char* COUNT_TIME = "countTime";
    static constexpr int HALF_TARGET_FRAME = 30;

    // The live instance (on the persistent tree), or nullptr.
    static InterTiming* Instance() { return instance_; }

    // Asks for an interstitial at a named timing point; true when an ad break
    // (or, without the overlay, the interstitial itself) was started. False
    // when no InterTiming exists.
    static bool InterShowTiming(const std::string& interTimingName);
    // Replaces the game's hooks around an ad break (empty clears). They are
    // dropped when the scene that set them unloads.
    static void SetAdBreakBefore(AdBreakCallback fn);
    static void SetAdBreakAfter(AdBreakCallback fn);
    static void BreakBefore();
    static void BreakAfter();
    // True while the ad-break overlay is up (play screens ignore touches).
    static bool IsAdBreaking() { return instance_ && instance_->isAdBreaking; }

    // Closes the break (network close events, the one-second timer).
    void AdBreakHidden();
    void OnInterClosed() { AdBreakHidden(); }
    void InterShow();
    // The network layer: the interstitial is on screen. One that has not
    // opened within OpenWatch::kOpenSeconds releases the ad-showing flag.
    static void InterOpened();
    void ResetSaveTime();
    void AddTimeStore();
    float GetCurrTime() const { return timing ? timing->CurrTime() : 0.0f; }
    bool HasClock() const { return timing != nullptr; }

    // Called when the scene that was active during a break or set the hooks
    // unloads: the break closes, the hooks go.
    static void OnSceneUnloaded();

    static bool isPlayFirstInter;
    bool isAdBreaking = false;
    std::string timingName;
    int frame_count = 0;
    float deltaTimeNormal = 1.0f / 60.0f;
    std::unique_ptr<Timing> timing;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Stops the hooks and resets the first-interstitial flag (tests).
    static void ResetClassState();

  private:
    void CreateClock(float value);
    void SaveTime();
    // Frames at the target rate that this frame's real time stands for: one
    // for an ordinary frame, more for a step that makes up a sleep.
    int FramesOfThisStep();
    // Refreshes the diagnostics text on every HALF_TARGET_FRAME-th frame.
    void ShowLog(int frames);
    void WriteLog(engine::Text& text);
    engine::Text* LogText() const;
    bool StartBreak();

    static InterTiming* instance_;
    // Bumped when a break is cancelled, so its pending show step does nothing.
    int breakGeneration_ = 0;
    static AdBreakCallback beforeCall;
    static AdBreakCallback afterCall;
    bool duplicate_ = false;
    // Part of a frame carried over by FramesOfThisStep.
    double frameCarry_ = 0.0;
    OpenWatch openWatch_;
};

}  // namespace VelkoLib
