#pragma once
// Base of every mode's play screen: texts in both languages, score and best
// score, the largest-number record, floating score texts, restart / return /
// sound / teaching buttons, the message pop-up, the end of a game with its
// closing animation, and the hooks around an advertisement break. The tools
// and Crazy Time live in this class too (their own source files). It is the
// PlayMode of its scene while it lives; a mode's screen overrides what its
// mode does otherwise.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/chess_grid.hpp"
#include "core/play_mode.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/tween/tween_handle.hpp"
#include "play_screen/crazy_time_display.hpp"
#include "play_screen/game_end.hpp"
#include "play_screen/play_scene_refs.hpp"
#include "play_screen/score_panels.hpp"
#include "play_screen/stored_move.hpp"
#include "play_screen/tool_bar.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class Pool;

// The board as the play screen receives it (same type as the builders' ChessArray).
using ChessBoard = ChessGrid;

class CommonUIManager : public engine::Component, public PlayMode {
  public:
    CommonUIManager();
    ~CommonUIManager() override;

    // The scene's objects, set once by the scene builder before the screen wakes.
    void SetScene(PlaySceneRefs refs);
    const PlaySceneRefs& scene() const { return scene_; }

    static constexpr const char* ScciorOnPath = "Sprites/icon/OnSccior";
    static constexpr const char* FreashOnPath = "Sprites/icon/OnFreash";
    static constexpr const char* ScciorOffPath = "Sprites/icon/OffSccior";
    static constexpr const char* FreashOffPath = "Sprites/icon/OffFreash";
    static constexpr const char* NextOneOffPath = "Sprites/icon/OffNextOne";

    // Floating score texts.
    Pool* poptipPool() const { return scorePanels_.poptipPool(); }
    void SetPoptipPool(std::unique_ptr<Pool> pool);

    bool adBreakCrazyParticleBackup = false;
    static bool shakeTipStart;

    // --- set-up, called by the mode's play screen when it is created ---
    void LanguageSetting(const std::string& onSprite, const std::string& offSprite);

    // --- buttons ---
    void ReturnMainBtn();
    void ReStartBtn() { scorePanels_.ReStartBtn(); }
    void Continue() { scorePanels_.Continue(); }
    void PressSound(const std::string& onSprite, const std::string& offSprite) {
        scorePanels_.PressSound(onSprite, offSprite);
    }
    // The sound button: the sound switch with the screen's two pictures.
    virtual void PrssSoundBtn();
    // The restart panel's confirmation: a fresh game of the mode.
    virtual void PressRestart();
    void OpenTeach() { scorePanels_.OpenTeach(); }
    void CloseTeach() { scorePanels_.CloseTeach(); }

    // --- operations for the modes ---
    void Restart(const std::string& key, const std::string& countKey, const std::string& totalKey);
    // The saved game could not be restored (file missing or broken) and the
    // mode starts a fresh one: it is counted as played and starts from what
    // a restart leaves (no round flags, every tool button on). The mode
    // resets its own values (score, tools, Crazy Time) as for a new game.
    void FreshGameAfterLostBoard();
    void SetManagerActiveOrInActive(bool active);
    // Switches the controller's touch area (the board's input) on or off.
    void SetBoardTouchEnabled(bool enabled);
    // Score and panels (ScorePanels)
    void SaveScore(const std::string& scoreKey, const std::string& bestKey,
                   const std::string& bestKeyId, int addValue) {
        scorePanels_.SaveScore(scoreKey, bestKey, bestKeyId, addValue);
    }
    void SaveNumber(const ChessGrid& chessArray, const std::string& numberKey) {
        scorePanels_.SaveNumber(chessArray, numberKey);
    }
    void MovePoptips(engine::GameObject& targetObject, int popValue, int valueTimes) {
        scorePanels_.MovePoptips(targetObject, popValue, valueTimes);
    }
    // End of game (GameEnd)
    void GameOver(const std::string& initKey, const std::string& maxNumberKey,
                  const std::string& scoreKey, const std::string& bestKey,
                  const ChessGrid& chessArray, const std::string& bestScoreId) {
        gameEnd_.GameOver(initKey, maxNumberKey, scoreKey, bestKey, chessArray, bestScoreId);
    }
    void OverAnimation(const ChessGrid& chessArray) { gameEnd_.OverAnimation(chessArray); }
    void Poptips(engine::GameObject& tile, int delayTime) { gameEnd_.Poptips(tile, delayTime); }
    void MoveCallBack(engine::GameObject& text) { gameEnd_.MoveCallBack(text); }
    void SkipEndScene() { gameEnd_.SkipEndScene(); }
    GameEnd& gameEnd() { return gameEnd_; }
    void SetGoodInactive(engine::GameObject* good) { scorePanels_.SetGoodInactive(good); }
    void PopTip(const std::string& tip_en, const std::string& tip_cn) {
        scorePanels_.PopTip(tip_en, tip_cn);
    }
    ScorePanels& scorePanels() { return scorePanels_; }
    void AdBreakBefore();
    void AdBreakAfter();
    // The mode's extras (Merge Seven's next piece) around panels and breaks.
    void Mode7HideNewChess();
    void Mode7ShowNewChess();

    // The back key (Escape on desktop) closes the topmost thing first: what
    // the frame shows over the screen (ad, welcome-back panel, leaderboards),
    // the scissors view, a panel; only a bare play screen returns to the menu.
    void HandleBackKey();
    // R asks to restart (the restart panel), Enter confirms on that panel.
    void HandlePlayKeys();

    // Shows or hides the Crazy Time particle effect (panels cover the board).
    void ShowCrazyParticle(bool show);
    // True while the Crazy Time particle effect is shown.
    bool CrazyParticleShown() const;
    // Font size of a tile's number text.
    static int TileFontSize(const engine::GameObject& tile);

    // Tools (ToolBar)
    using ToolTileData = ToolBar::ToolTileData;
    // --- tool buttons and panels ---
    void PressScciorBtn() { toolBar_.PressScciorBtn(); }
    void PressFreashBtn() { toolBar_.PressFreashBtn(); }
    void PressNextOneBtn() { toolBar_.PressNextOneBtn(); }
    // Opens the tool panel, or the free panel when the stock under key is empty.
    void ClickToolBtn(const std::string& key, const std::string& modeScciorKey,
                      const std::string& modeFreashKey) {
        toolBar_.ClickToolBtn(key, modeScciorKey, modeFreashKey);
    }
    void UseToolBtn() { toolBar_.UseToolBtn(); }
    void CloseToolPanel() { toolBar_.CloseToolPanel(); }
    void CloseFreePanel() { toolBar_.CloseFreePanel(); }
    void GetPropByWatch() { toolBar_.GetPropByWatch(); }
    // --- scissors ---
    // Opens the scissors view; the mode's next tap on a tile is a cut.
    void PressSccior() { toolBar_.PressSccior(); }
    // Leaves the scissors view without a cut: nothing charged, no tool in hand.
    void CancelScissors() { toolBar_.CancelScissors(); }
    // The mode's controller ends a cut: view closed, stock and per-game count charged.
    void CloseScciorWindow(const std::string& modeScciorKey) {
        toolBar_.CloseScciorWindow(modeScciorKey);
    }
    // --- refresh ---
    void Freash() { toolBar_.Freash(); }
    // Charges one refresh of this game and blocks input until the refresh is over.
    void SetDataChange(const std::string& saveKey) { toolBar_.SetDataChange(saveKey); }
    void ModeOneFreash(engine::GameObject& tile, int count) { toolBar_.ModeOneFreash(tile, count); }
    void ScaleToModeOne(engine::GameObject& tile, int count) {
        toolBar_.ScaleToModeOne(tile, count);
    }
    // The shuffled board has grown back: the mode's scan (OnRefreshGrown).
    void ScaleComplete() { toolBar_.ScaleComplete(); }
    // Deals the board's contents anew among its tiles (a random permutation);
    // the tiles, columns outer and rows inner.
    static std::vector<engine::GameObject*> ShuffleBoard(const ChessGrid& board) {
        return ToolBar::ShuffleBoard(board);
    }
    // The board's tiles, columns outer and rows inner, each once.
    static void CopyRowData(std::vector<engine::GameObject*>& rowList, const ChessBoard& srcArr) {
        ToolBar::CopyRowData(rowList, srcArr);
    }
    // The content of each tile of rowList, in order.
    static void CloneData(const std::vector<engine::GameObject*>& rowList,
                          std::vector<ToolTileData>& tempList) {
        ToolBar::CloneData(rowList, tempList);
    }
    static ToolTileData ReadElementData(const engine::GameObject& tile) {
        return ToolBar::ReadElementData(tile);
    }
    // Puts tempObject's picture, number text, font size and numbers on srcObject.
    static void CopyElementData(engine::GameObject& srcObject, const ToolTileData& tempObject) {
        ToolBar::CopyElementData(srcObject, tempObject);
    }
    // A random permutation of 0..24 from the engine's random source.
    static std::array<int, 25> RandomIndex() { return ToolBar::RandomIndex(); }
    // --- video refill ---
    void WatchVideoToGetTool() { toolBar_.WatchVideoToGetTool(); }
    void GetTips() { toolBar_.GetTips(); }
    void WatchFail() { toolBar_.WatchFail(); }
    // The free panel's cooldown clock; every frame.
    void CountWatchVideoTime() { toolBar_.CountWatchVideoTime(); }
    // A resumed game: buttons of used-up tools go off.
    void IfToolUse(int ssciorCount, int freashCount) {
        toolBar_.IfToolUse(ssciorCount, freashCount);
    }
    // --- idle hint ---
    void ToolShakeTipCheck() { toolBar_.ToolShakeTipCheck(); }
    void ResetShakeTip() { toolBar_.ResetShakeTip(); }
    // Whole seconds since the player's last release.
    int IdleSeconds() const { return toolBar_.IdleSeconds(); }
    ToolBar& toolBar() { return toolBar_; }
    const ToolBar& toolBar() const { return toolBar_; }

    // Crazy Time (CrazyTimeDisplay)
    // Crazy Time
    // Per frame: play time, the countdown and its phases, the end.
    void CrazyTimeCheck() { crazyTime_.CrazyTimeCheck(); }
    // Per frame: the debug line under "CrazyTimeLog" (log switch on only).
    void CrazyTimeLogShow() { crazyTime_.CrazyTimeLogShow(); }
    // The bar under "ProgressRoot": lit segments and their colours.
    void CrazyTimeProgressUpdate() { crazyTime_.CrazyTimeProgressUpdate(); }
    int GetCurrentProgressNum() { return crazyTime_.GetCurrentProgressNum(); }
    void ProgressFlashStart(float duaration) { crazyTime_.ProgressFlashStart(duaration); }
    void CrazyProgressFlash(class ProgressFlash& flash, float duration) {
        crazyTime_.CrazyProgressFlash(flash, duration);
    }
    void ProgressFlashStop(bool complete) { crazyTime_.ProgressFlashStop(complete); }
    void PlayingBackgroundFlash(float duration) { crazyTime_.PlayingBackgroundFlash(duration); }
    // The offer panel "Crazy_panel" and its opening animation.
    void ShowCrazyTimerPanel() { crazyTime_.ShowCrazyTimerPanel(); }
    void OnCrazyPanelScaleComplete() { crazyTime_.OnCrazyPanelScaleComplete(); }
    void CrazyTitleScaleComplete() { crazyTime_.CrazyTitleScaleComplete(); }
    // The offer's buttons.
    void CrazyTimeNoAds() { crazyTime_.CrazyTimeNoAds(); }
    void WatchVideoForCrazyTime() { crazyTime_.WatchVideoForCrazyTime(); }
    void CrazyTimeCancel() { crazyTime_.CrazyTimeCancel(); }
    void CrazyTimeStart() { crazyTime_.CrazyTimeStart(); }
    void CrazyTimeRoundSet() { crazyTime_.CrazyTimeRoundSet(); }
    // Ends a running Crazy Time at once (menu, game over, revive offer).
    void CrazyTimeQuit() { crazyTime_.CrazyTimeQuit(); }
    // Stripes "BG1".."BG3" and the rising blocks.
    void CrazyScrollScale() { crazyTime_.CrazyScrollScale(); }
    void CrazyScrollDisappearing() { crazyTime_.CrazyScrollDisappearing(); }
    void OnCrazyScrollDisappearComplete() { crazyTime_.OnCrazyScrollDisappearComplete(); }
    void GenScrollBlock() { crazyTime_.GenScrollBlock(); }
    // Tints a merge or tap burst (Crazy Time colour while running).
    void SetParticleColor(engine::ParticleSystem& ps) { crazyTime_.SetParticleColor(ps); }
    // An offer was scheduled: the board takes no move until it shows.
    void OnCrazyTimeOfferScheduled() { crazyTime_.OnCrazyTimeOfferScheduled(); }
    // The panel closed: board and input back.
    void CrazyTimePanelClosed() { crazyTime_.CrazyTimePanelClosed(); }
    // Takes the plain picture back once Crazy Time and its fade are over.
    void ReturnBackground() { crazyTime_.ReturnBackground(); }
    // Shows the three stocks on their texts.
    void ShowToolStocks() { toolBar_.ShowToolStocks(); }
    CrazyTimeDisplay& crazyTime() { return crazyTime_; }
    const CrazyTimeDisplay& crazyTime() const { return crazyTime_; }

    // PlayMode, as far as the shell can answer it.
    void InitPanel() override {}
    const ChessGrid* Board() const override;
    bool IsGameOver() const override;
    bool IsSccioring() const override;
    // The shuffled board of a refresh has grown back; without a scan of the
    // mode's own the board is given back as it is.
    virtual void OnRefreshGrown();

  protected:
    // A play screen opens with no tool in hand, whatever the last screen left,
    // and is its scene's play mode from now on.
    void Awake() override;
    void OnDestroy() override;
    // The start chain: ads unlocked once the tutorial is done, the mode's
    // StartMode, then the tool clocks.
    void Start() override;
    // The per-frame chain: the mode's UpdateMode, then the back key, the
    // tool clocks and hint, the praise banner and Crazy Time.
    void Update() override;
    // What a mode's screen adds to the chains (nothing by default). A false
    // UpdateMode skips the shell's part of this frame.
    virtual void StartMode() {}
    virtual bool UpdateMode() { return true; }
    // The back key on a panel of the mode's own: true when one is open (it
    // is then closed, or kept when closing it would lose something).
    virtual bool CloseModePanel() { return false; }
    // Forgets the board's press of a gesture whose release the welcome-back
    // panel swallowed (a pressed tile goes back to full size).
    virtual void CancelGesture() {}

    // A restart, "again" or the menu asks for a new game in one scene and
    // it is dealt in this one: their writes (counts, fresh values) and the
    // new board are stored as one, once the board is in play. The shell's
    // Awake and Update call these; a screen that replaces Update calls the
    // second itself.
    void AdoptNewGame();
    void EndNewGameOnceDealt();

  private:
    // A release that the welcome-back panel swallowed leaves the press's
    // hold on the buttons behind; once the panel is gone the gesture ends
    // as a release on nothing would end it.
    void EndGestureSwallowedByPanel();
    bool gestureSwallowed_ = false;
    play_screen::StoredMove newGame_;
    bool newGameDealing_ = false;  // the new game's deal has held the input
    int newGameFrames_ = 0;        // frames waited for the deal to begin

    ScorePanels scorePanels_{*this};
    PlaySceneRefs scene_;
    ToolBar toolBar_{*this};
    CrazyTimeDisplay crazyTime_{*this};
    GameEnd gameEnd_{*this};
    PlayModeRegistration registration_;
};
