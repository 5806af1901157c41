#pragma once
// The play screen's Crazy Time: the ten-segment bar, the offer panel and its
// buttons, the 30 seconds with their flashing, stripes, rising blocks, particle
// rain and music, the forced end, and the play-time counting.
#include <array>

#include "platform/engine/math.hpp"
#include "platform/tween/tween_handle.hpp"
#include "play_screen/crazy_time/crazy_time_palette.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class ProgressFlash;

class CommonUIManager;

class CrazyTimeDisplay {
  public:
    explicit CrazyTimeDisplay(CommonUIManager& screen) : screen_(screen) {}

    // Per frame: play time, the countdown and its phases, the end.
    void CrazyTimeCheck();
    // Per frame: the debug line under "CrazyTimeLog" (log switch on only).
    void CrazyTimeLogShow();
    // The bar under "ProgressRoot": lit segments and their colours.
    void CrazyTimeProgressUpdate();
    int GetCurrentProgressNum();
    void ProgressFlashStart(float duaration);
    void CrazyProgressFlash(ProgressFlash& flash, float duration);
    void ProgressFlashStop(bool complete);
    void PlayingBackgroundFlash(float duration);
    // The offer panel "Crazy_panel" and its opening animation.
    void ShowCrazyTimerPanel();
    void OnCrazyPanelScaleComplete();
    void CrazyTitleScaleComplete();
    // The offer's buttons.
    void CrazyTimeNoAds();
    void WatchVideoForCrazyTime();
    void CrazyTimeCancel();
    void CrazyTimeStart();
    void CrazyTimeRoundSet();
    // Ends a running Crazy Time at once (menu, game over, revive offer).
    void CrazyTimeQuit();
    // Stripes "BG1".."BG3" and the rising blocks.
    void CrazyScrollScale();
    void CrazyScrollDisappearing();
    void OnCrazyScrollDisappearComplete();
    void GenScrollBlock();
    // Tints a merge or tap burst (Crazy Time colour while running).
    void SetParticleColor(engine::ParticleSystem& ps);
    // An offer was scheduled: the board takes no move until it shows.
    void OnCrazyTimeOfferScheduled();
    // The panel closed: board and input back.
    void CrazyTimePanelClosed();
    // Takes the plain picture back once Crazy Time and its fade are over.
    void ReturnBackground();
    // The bar's label and, while Crazy Time runs, its whole seconds left.
    void ShowCrazyTimeState();

    engine::Color colorCrazyTime = crazy_time::kColorCrazyTime;
    engine::Color colorNormal = crazy_time::kColorNormal;
    engine::Tween flashTweener;
    engine::Color flashNormalColor = crazy_time::kFlashNormalColor;
    std::array<engine::Tween, 3> crazyScrollScaleTweener;
    int crazyMusicId = 1;
    std::array<engine::GameObject*, 3> crazyRolling{};  // the stripes "BG1".."BG3"
    int crazyScrollFrame = 0;
    int crazyTimePhase = 0;
    int crazyTimeFrame = 0;
    int statTimerFrame = 0;
    float particleAlfa = 1.0f;
    int frame_count = 0;
    int rollingDisappearinNum = 0;
    double statTimerExact = 0.0;       // seconds played, summed without float drift
    int statTimerSecond = 0;           // the whole second of play time last looked at
    bool crazyBackgroundLent = false;  // the background got a plain picture for the flash
    bool statTimerSynced = false;

  private:
    CommonUIManager& screen_;
};
