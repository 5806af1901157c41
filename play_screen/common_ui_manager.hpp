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
#include "play_screen/play_scene_refs.hpp"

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

    std::string _scciorOnSprite, _freashOnSprite, _sccoirOffSprite, _freashOffSprite,
        _nextOneOffSprite;
    static constexpr const char* ScciorOnPath = "Sprites/icon/OnSccior";
    static constexpr const char* FreashOnPath = "Sprites/icon/OnFreash";
    static constexpr const char* ScciorOffPath = "Sprites/icon/OffSccior";
    static constexpr const char* FreashOffPath = "Sprites/icon/OffFreash";
    static constexpr const char* NextOneOffPath = "Sprites/icon/OffNextOne";
    float AniInfo = 0.0f;  // last read normalised time of the praise banner's animation
    int crazyScrollFrame = 0;

    // Floating score texts.
    Pool* poptipPool() const { return _poptipPool.get(); }
    void SetPoptipPool(std::unique_ptr<Pool> pool);

    std::string _toolTxt;
    engine::Color colorCrazyTime = engine::Color::Bytes(221, 159, 95, 255);
    engine::Color colorNormal = engine::Color::Bytes(124, 179, 186, 255);
    engine::Tween flashTweener;
    engine::Color flashNormalColor{160 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1.0f};
    std::array<engine::Tween, 3> crazyScrollScaleTweener;
    int crazyMusicId = 1;
    int gameOverPoptipNum = 0;  // closing-animation texts still in flight
    std::array<engine::GameObject*, 3> crazyRolling{};
    bool adBreakCrazyParticleBackup = false;
    static bool shakeTipStart;
    int crazyTimePhase = 0;
    int crazyTimeFrame = 0;
    int statTimerFrame = 0;
    float particleAlfa = 1.0f;
    int frame_count = 0;
    int rollingDisappearinNum = 0;

    // --- set-up, called by the mode's play screen when it is created ---
    void LanguageSetting(const std::string& onSprite, const std::string& offSprite);

    // --- buttons ---
    void ReturnMainBtn();
    void ReStartBtn();
    void Continue();
    void PressSound(const std::string& onSprite, const std::string& offSprite);
    // The sound button: the sound switch with the screen's two pictures.
    virtual void PrssSoundBtn();
    // The restart panel's confirmation: a fresh game of the mode.
    virtual void PressRestart();
    void OpenTeach();
    void CloseTeach();

    // --- operations for the modes ---
    void Restart(const std::string& key, const std::string& countKey, const std::string& totalKey);
    void SetManagerActiveOrInActive(bool active);
    void SaveScore(const std::string& scoreKey, const std::string& bestKey,
                   const std::string& bestKeyId, int addValue);
    void SaveNumber(const ChessGrid& chessArray, const std::string& numberKey);
    void MovePoptips(engine::GameObject& targetObject, int popValue, int valueTimes);
    void GameOver(const std::string& initKey, const std::string& maxNumberKey,
                  const std::string& scoreKey, const std::string& bestKey,
                  const ChessGrid& chessArray, const std::string& bestScoreId);
    void OverAnimation(const ChessGrid& chessArray);
    void Poptips(engine::GameObject& tile, int delayTime);
    void MoveCallBack(engine::GameObject& text);
    void SkipEndScene();
    void SetGoodInactive(engine::GameObject* good);
    void PopTip(const std::string& tip_en, const std::string& tip_cn);
    void AdBreakBefore();
    void AdBreakAfter();
    // The mode's extras (Merge Seven's next piece) around panels and breaks.
    void Mode7HideNewChess();
    void Mode7ShowNewChess();

    // The back key (Escape on desktop): closes the restart or teaching panel,
    // else returns to the menu as the return button does.
    void HandleBackKey();

    // Shows or hides the Crazy Time particle effect (panels cover the board).
    void ShowCrazyParticle(bool show);
    // True while the Crazy Time particle effect is shown.
    bool CrazyParticleShown() const;
    // Font size of a tile's number text.
    static int TileFontSize(const engine::GameObject& tile);

    // Tools
    // --- tool buttons and panels ---
    void PressScciorBtn();
    void PressFreashBtn();
    void PressNextOneBtn();
    // Opens the tool panel, or the free panel when the stock under key is empty.
    void ClickToolBtn(const std::string& key, const std::string& modeScciorKey,
                      const std::string& modeFreashKey);
    void UseToolBtn();
    void CloseToolPanel();
    void CloseFreePanel();
    void GetPropByWatch();
    // --- scissors ---
    // Opens the scissors view; the mode's next tap on a tile is a cut.
    void PressSccior();
    // The mode's controller ends a cut: view closed, stock and per-game count charged.
    void CloseScciorWindow(const std::string& modeScciorKey);
    // --- refresh ---
    void Freash();
    // Charges one refresh of this game and blocks input until the refresh is over.
    void SetDataChange(const std::string& saveKey);
    void ModeOneFreash(engine::GameObject& tile, int count);
    void ScaleToModeOne(engine::GameObject& tile, int count);
    // The shuffled board has grown back: the mode's scan (OnRefreshGrown).
    void ScaleComplete();
    // One tile's content as the refresh hands it over.
    struct ToolTileData {
        std::string sprite;
        std::string text;
        int fontSize = 0;
        int RealNum = 0;
        int ShowNum = 0;
        int SpriteNumber = 0;
    };
    // The board's tiles, columns outer and rows inner, each once.
    static void CopyRowData(std::vector<engine::GameObject*>& rowList, const ChessBoard& srcArr);
    // The content of each tile of rowList, in order.
    static void CloneData(const std::vector<engine::GameObject*>& rowList,
                          std::vector<ToolTileData>& tempList);
    static ToolTileData ReadElementData(const engine::GameObject& tile);
    // Puts tempObject's picture, number text, font size and numbers on srcObject.
    static void CopyElementData(engine::GameObject& srcObject, const ToolTileData& tempObject);
    // A random permutation of 0..24 from the engine's random source.
    static std::array<int, 25> RandomIndex();
    // --- video refill ---
    void WatchVideoToGetTool();
    void GetTips();
    void WatchFail();
    // The free panel's cooldown clock; every frame.
    void CountWatchVideoTime();
    // A resumed game: buttons of used-up tools go off.
    void IfToolUse(int ssciorCount, int freashCount);
    // --- idle hint ---
    void ToolShakeTipCheck();
    void ResetShakeTip();
    // Whole seconds since the player's last release.
    int IdleSeconds() const;
    bool toolIdleCounting = false;  // a release was seen (own measure without the app frame)
    double toolIdleSince = 0.0;     // unscaled time of that release
    // Shows the three stocks on their texts.
    void ShowToolStocks();

    // Crazy Time
    // Per frame: play time, the countdown and its phases, the end.
    void CrazyTimeCheck();
    // Per frame: the debug line under "CrazyTimeLog" (log switch on only).
    void CrazyTimeLogShow();
    // The bar under "ProgressRoot": lit segments and their colours.
    void CrazyTimeProgressUpdate();
    int GetCurrentProgressNum();
    void ProgressFlashStart(float duaration);
    void CrazyProgressFlash(class ProgressFlash& flash, float duration);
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
    double statTimerExact = 0.0;       // seconds played, summed without float drift
    bool crazyBackgroundLent = false;  // the background got a plain picture for the flash
    // Takes the plain picture back once Crazy Time and its fade are over.
    void ReturnBackground();
    bool statTimerSynced = false;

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

  private:
    // The free panel for a tool with no stock left, showing its off picture.
    void ShowFreePanel(const std::string& offSprite);
    void CloseToolOrFreePanel(engine::GameObject* panel);
    // Switches the controller's touch area (the board's input) on or off.
    void SetBoardTouchEnabled(bool enabled);

    std::unique_ptr<Pool> _poptipPool;
    PlaySceneRefs scene_;
    PlayModeRegistration registration_;
};
