#pragma once
// The always-present app frame: starts the ad layer, refreshes the banner on
// a schedule, measures idle time, and halts play behind the welcome-back
// panel ("VelkoUI"/"Continue_panel") when the app leaves in a game.
#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/object_id.hpp"

namespace VelkoLib {

// What the frame needs to know of the game (the game registers it; the
// library sits below the game and cannot ask it directly). Missing entries
// answer false / do nothing.
struct GameStateLink {
    std::function<bool()> IsSccioring;
    std::function<bool()> IsGameOver;
    std::function<void()> StopComboParticle;
    std::function<bool()> IsMergeSeven;  // SelectMode is MergeSeven
    std::function<void()> Mode7HideNewChess;
    std::function<void()> Mode7ShowNewChess;
};

class ApplicationMonitor : public engine::Component {
  public:
    using EnableFGInter = std::function<bool()>;

    static ApplicationMonitor* instance() { return instance_; }

    // Seconds since the last touch went up (0 until the first release).
    static float IdleTime() { return screenIdleTime; }

    static void SetGameLink(GameStateLink link);
    static const GameStateLink& GameLink();

    void SetForegroundInter(EnableFGInter gate) { forgroundInter = std::move(gate); }

    bool idleStart = false;
    static float screenIdleTime;
    float bannerAutoFreshTime = 0.0f;
    int bannerNextFreshTime = 180;
    static int bannerCheckTwo;
    EnableFGInter forgroundInter;
    engine::ObjectId continuePanelContent = engine::kNoObject;
    static bool startUp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // The welcome-back check run when the app goes to the background.
    void EnterBackground();
    void EnterForeground();

    static void ResetClassState();

  private:
    // Game seconds until the banner schedule next acts (a show or a refresh).
    float SecondsToNextBannerStep() const;

    static ApplicationMonitor* instance_;
    static GameStateLink link_;
};

}  // namespace VelkoLib
