#pragma once
// The game-wide state that lives across scenes: which mode and tool are in
// play, the input flag, the live Crazy Time values, and the vocabulary of
// every stored-settings key of the game.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.hpp"

class PlayMode;

class GlobalManager {
  public:
    enum class Mode {
        PlusOne = 1,
        MatchTwo = 2,
        AddThree = 3,
        MergeSeven = 4,
        MakeTen = 5,
        TwoN = 6,
        None = 7
    };
    enum class ToolSelect { Sccior = 0, Freash = 1, NextOne = 2, None = 3 };
    enum class ModeSevenFreashCount { One = 0, Two = 1, None = 2 };

    // --- resource paths and board files ---
    static constexpr const char* AtlasPath = "Sprites/MyAtlas/Chessatlas";
    static constexpr const char* OnPath = "Sprites/icon/soundon";
    static constexpr const char* OffPath = "Sprites/icon/soundoff";
    static constexpr const char* GoodPath = "Sprites/English/good";
    static constexpr const char* CoolPath = "Sprites/English/cool";
    static constexpr const char* WonderfulPath = "Sprites/English/wonderful";
    static constexpr const char* ModeOnefile = "panel1.json";
    static constexpr const char* ModeTwofile = "panel2.json";
    static constexpr const char* ModeThreefile = "panel3.json";
    static constexpr const char* ModeSevenfile = "panel7.json";
    static constexpr const char* ModeTenfile = "panel10.json";
    static constexpr const char* ModeTwoNfile = "panel2N.json";

    // --- game-wide stored keys ---
    static constexpr const char* mode = "Mode";
    static constexpr const char* First = "FirstEnterGame";
    static constexpr const char* Sccior = "TotalPut";
    static constexpr const char* Freash = "TotalFreash";
    static constexpr const char* NextOne = "TotalNextOne";
    static constexpr const char* Count = "Count";
    static constexpr const char* Music = "Sound";
    static constexpr const char* ShowComment = "ShowComment";
    static constexpr const char* WatchVideoToGetTools = "VideoTimeAboutFreash";
    static constexpr const char* WatchVideoToRevival = "WatchCount";
    static constexpr const char* End = "End";
    static constexpr const char* RealEnd = "RealEnd";
    static constexpr const char* StayRevival = "StayRevive";
    static constexpr const char* ModeOneHealth = "Model1Health";
    static constexpr const char* AppleReview = "AppleReview";
    static constexpr const char* ModeSevenNextOne = "ModeSevenNextOne";

    // --- per-mode stored keys ---
    static constexpr const char* ModeOneBest = "Model1BestScore";
    static constexpr const char* ModeOneScore = "Model1Score";
    static constexpr const char* ModeOneNumber = "Model1MaxNum";
    static constexpr const char* ModeOneInit = "SaveModel1Panel";
    static constexpr const char* ModeOneCount = "Model1PlayCount";
    static constexpr const char* ModeOneFirst = "FirstEnterModel1";
    static constexpr const char* ModeOneSccior = "Model1PutoffCount";
    static constexpr const char* ModeOneFreash = "Model1FreashCount";

    static constexpr const char* ModeTwoBest = "Model2BestScore";
    static constexpr const char* ModeTwoScore = "Model2Score";
    static constexpr const char* ModeTwoNumber = "Model2MaxNum";
    static constexpr const char* ModeTwoInit = "SaveModel2Panel";
    static constexpr const char* ModeTwoCount = "Model2PlayCount";
    static constexpr const char* ModeTwoFirst = "FirstEnterModel2";
    static constexpr const char* ModeTwoSccior = "Model2PutoffCount";
    static constexpr const char* ModeTwoFreash = "Model2FreashCount";

    static constexpr const char* ModeThreeBest = "Model3BestScore";
    static constexpr const char* ModeThreeScore = "Model3Score";
    static constexpr const char* ModeThreeNumber = "Model3MaxNum";
    static constexpr const char* ModeThreeInit = "SaveModel3Panel";
    static constexpr const char* ModeThreeCount = "Model3PlayCount";
    static constexpr const char* ModeThreeFirst = "FirstEnterModel3";
    static constexpr const char* ModeThreeSccior = "Model3PutoffCount";
    static constexpr const char* ModeThreeFreash = "Model3FreashCount";

    static constexpr const char* ModeSevenBest = "ModeSevenBest";
    static constexpr const char* ModeSevenScore = "ModeSevenScore";
    static constexpr const char* ModeSevenNumber = "ModeSevenNumber";
    static constexpr const char* ModeSevenInit = "ModeSevenInit";
    static constexpr const char* ModeSevenCount = "ModeSevenCount";
    static constexpr const char* ModeSevenFirst = "ModeSevenFirst";
    static constexpr const char* ModeSevenSccior = "ModeSevenSccior";
    static constexpr const char* ModeSevenFreash = "ModeSevenFreash";

    static constexpr const char* ModeTenBest = "ModeTenBest";
    static constexpr const char* ModeTenScore = "ModeTenScore";
    static constexpr const char* ModeTenNumber = "ModeTenNumber";
    static constexpr const char* ModeTenInit = "ModeTenInit";
    static constexpr const char* ModeTenCount = "ModeTenCount";
    static constexpr const char* ModeTenFirst = "ModeTenFirst";
    static constexpr const char* ModeTenSccior = "ModeTenSccior";
    static constexpr const char* ModeTenFreash = "ModeTenFreash";

    static constexpr const char* ModeTwonBest = "ModeTwonBest";
    static constexpr const char* ModeTwonScore = "ModeTwonScore";
    static constexpr const char* ModeTwonNumber = "ModeTwonNumber";
    static constexpr const char* ModeTwonInit = "ModeTwonInit";
    static constexpr const char* ModeTwonCount = "ModeTwonCount";
    static constexpr const char* ModeTwonFirst = "ModeTwonFirst";
    static constexpr const char* ModeTwonSccior = "ModeTwonSccior";
    static constexpr const char* ModeTwonFreash = "ModeTwonFreash";

    // Crazy Time values per mode, indexed by the Mode value 0..6 (0 unused).
    static constexpr std::array<const char*, 7> CrazyTimeRoundScore = {
        "CrazyTimeMode_0_RoundScore", "CrazyTimeMode_1_RoundScore", "CrazyTimeMode_2_RoundScore",
        "CrazyTimeMode_3_RoundScore", "CrazyTimeMode_4_RoundScore", "CrazyTimeMode_5_RoundScore",
        "CrazyTimeMode_6_RoundScore"};
    static constexpr std::array<const char*, 7> CrazyTimeRoundNum = {
        "CrazyTimeMode_0_RoundNum", "CrazyTimeMode_1_RoundNum", "CrazyTimeMode_2_RoundNum",
        "CrazyTimeMode_3_RoundNum", "CrazyTimeMode_4_RoundNum", "CrazyTimeMode_5_RoundNum",
        "CrazyTimeMode_6_RoundNum"};
    static constexpr std::array<const char*, 7> CrazyTimeStatTimer = {
        "CrazyTimeMode_0_StatTimer", "CrazyTimeMode_1_StatTimer", "CrazyTimeMode_2_StatTimer",
        "CrazyTimeMode_3_StatTimer", "CrazyTimeMode_4_StatTimer", "CrazyTimeMode_5_StatTimer",
        "CrazyTimeMode_6_StatTimer"};

    // Prefix of the per-mode entry counters ("EntryTimes_Mode01", ...).
    static constexpr const char* EntryTimesPrefix = "EntryTimes_Mode";

    // Every key and name of one mode, for code that works on any mode (one
    // entry per mode in the mode table, core/mode_table.hpp).
    struct ModeKeys {
        Mode mode;
        const char* Best;
        const char* Score;
        const char* Number;
        const char* Init;
        const char* Count;
        const char* First;
        const char* Sccior;
        const char* Freash;
        const char* RoundScore;
        const char* RoundNum;
        const char* StatTimer;
        const char* File;
        const char* Index;  // two-digit index of analytics and "EntryTimes_Mode"
        const char* Name;   // enumerator name
    };
    // The keys of a playable mode; nullptr for None (and out-of-range values).
    static const ModeKeys* KeysOf(Mode m);
    // Enumerator name ("PlusOne" ... "TwoN", "None").
    static std::string_view ModeName(Mode m);
    // The mode of an exact enumerator name ("None" included).
    static std::optional<Mode> ModeFromName(std::string_view name);
    // The mode of a stored value 1..7; nullopt otherwise.
    static std::optional<Mode> ModeFromValue(int value);

    // --- fields ---
    Mode SelectMode = Mode::None;
    ToolSelect SelectTool = ToolSelect::None;
    ModeSevenFreashCount sevenfreash = ModeSevenFreashCount::None;
    int Language = 0;
    int MainUIFontSize = 80;
    int PlayUIFontSize = 58;
    float ChessUIScale = 0.12f;
    bool CanPressUI = false;
    // Interstitial timing point to report when the next play scene opens.
    static inline std::string interTiming;
    float CrazyTimeTime = 0.0f;
    static constexpr int CrazyTimeTotal = 30;
    int CurrCrazyTimeRoundScore = 0;
    int CurrCrazyTimeRoundNum = 0;
    bool gameOver4CrazyTime = false;
    float currModeStatTimer = 0.0f;

    // --- operations ---
    // The one instance, created on first use.
    static GlobalManager& Instance();
    // Drops every game singleton (GameSingletons::Reset; interTiming too):
    // the next Instance() is a fresh one.
    static void ResetInstance();

    // True when the tutorial-seen key of SelectMode holds exactly 1.
    bool IsTotorialDone() const;
    // Analytics for entering a mode: "EntryMode", then the entry counter.
    static void ModeEntryTrack(const std::string& modeIndex);
    static void TrackVideoReward(const std::string& content);
    static void TrackUseProp(const std::string& content);
    // Play-time analytics at `seconds` of play (or at game over).
    static void StatTimerReport(Mode mode, int seconds, bool isOver);
    // The mode's stored seconds played (0 stored first when absent).
    static int GetStatTimer(Mode mode);
    static void SaveStatTimer(Mode mode, int value);

    // Crazy Time accounting
    // Round base per mode (0 outside 1-6) and the most one merge adds to a round.
    static int CrazyTimeRoundBase(Mode mode);
    static int CrazyTimeStepValueLimit(Mode mode);
    // The mode's factor from the remote settings; 1 unless it is a finite number above 0.
    static float GetCrazyTimeLimitRate(Mode mode);
    // Points that fill a round: base x rate rounded towards zero, at least 1; 1000 outside 1-6.
    static int GetCrazyTimeRoundLimit(Mode mode);
    static int GetCrazyTimeRoundLimit(Mode mode, float rate);
    // Stored round score and offers answered (0 stored first under an absent key).
    static int GetCrazyTimeRoundScore(Mode mode);
    static void SaveCrazyTimeRoundScore(Mode mode, int value);
    static int GetCrazyTimeRoundNum(Mode mode);
    static void SaveCrazyTimeRoundNum(Mode mode, int value);

    // Adds a merge's points (at most the step cap) to the round while Crazy
    // Time is not running, and stores it; true when the round was touched.
    bool CrazyTimeRoundAdd(Mode mode, int addValue);
    // The same, then the play screen redraws its bar.
    template <class Screen>
    void CrazyTimeRoundUpdate(Mode mode, Screen& uiManager, int addValue) {
        if (CrazyTimeRoundAdd(mode, addValue)) uiManager.CrazyTimeProgressUpdate();
    }

    // What the offer timer runs once its delay is over.
    class CrazyTimeOffer {
      public:
        virtual ~CrazyTimeOffer() = default;
        virtual void Show() = 0;
    };
    // When the round is full and the game is not over: starts the timer
    // "CrazyTipTimer" that runs offer after delayShowTime seconds and answers
    // true (the caller skips its praise). Answers false otherwise.
    bool CrazyTimeShowCheck(Mode mode, float delayShowTime, std::unique_ptr<CrazyTimeOffer> offer);
    // The same with the play screen: its offer panel opens after the delay
    // (unless the screen is gone), and its board takes no move meanwhile.
    template <class Screen>
    bool CrazyTimeShowCheck(Mode mode, Screen& uiManager, float delayShowTime) {
        struct ShowPanel final : CrazyTimeOffer {
            explicit ShowPanel(Screen& s)
                : show(engine::WhileAlive(s, [&s] { s.ShowCrazyTimerPanel(); })) {}
            void Show() override { show(); }
            std::function<void()> show;
        };
        if (!CrazyTimeShowCheck(mode, delayShowTime, std::make_unique<ShowPanel>(uiManager))) {
            return false;
        }
        uiManager.OnCrazyTimeOfferScheduled();
        return true;
    }

    // The stored round score has reached the round limit.
    bool isCrazyTimeWillHappen(Mode mode) const;
    // Round score over limit, 1 once past the limit.
    float GetCrazyTimeReadyProgress(Mode mode) const;
    // Crazy Time left as a bar value (1 above 90 %, else + 0.1 while running).
    float GetCrazyTimeFadedProgress() const;
    // A resumed game: Crazy Time off, round score, offers and seconds from the store.
    void CrazyTimeInit(Mode mode);
    // A fresh game: everything 0, stored too.
    void CrazyTimeReset(Mode mode);

    // From scheduling an offer until its panel shows (or the play screen
    // opens anew): the board must not start a move.
    bool crazyTimeOfferPending = false;
    // end of Crazy Time accounting

    // True while the library's welcome-back panel is shown.
    static bool IsContinueBreak();
    // Through the registered play mode; nothing / false without one.
    void StopComboParticle();
    bool IsGameOver() const;
    bool IsSccioring() const;

    // The play mode of the running scene (see PlayModeRegistration); nullptr when none.
    static PlayMode* activeMode();
    static void SetActiveMode(PlayMode* mode);

  private:
    GlobalManager() = default;
    static inline PlayMode* activeMode_ = nullptr;
};
