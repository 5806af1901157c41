/*
 * Runs the shared shell of the play screen: per-frame upkeep, language texts, restart and return,
 * and the hooks around ad breaks. A restart can leave a batch of stored values open across the
 * scene change; the next screen adopts it in Awake and Update closes it once the new board is
 * dealt, with OnDestroy as the last resort. CanPressUI is the shared switch that tells whether the
 * player may act, and several steps here read it or give it back.
 */
#include "play_screen/common_ui_manager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "core/chess.hpp"
#include "core/common_init_manager.hpp"
#include "core/fresh_game.hpp"
#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/pool.hpp"
#include "core/round_state.hpp"
#include "core/ui_utility.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/pop_up_panel.hpp"
#include "play_screen/praise_banner.hpp"
#include "play_screen/state_texts.hpp"
#include "play_screen/stored_score.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/key_buttons.hpp"
#include "presentation/music_manager.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/cloud/leaderboard.hpp"
#include "velkolib/frame/common.hpp"

bool CommonUIManager::shakeTipStart = false;

namespace {
// The idle hint's flag belongs to the run like the game's singletons.
const bool kShakeTipResets =
    (GameSingletons::OnReset([] { CommonUIManager::shakeTipStart = false; }), true);
}  // namespace

namespace {

using play_screen::AddClamped;
using play_screen::ReportBest;
using presentation::SetActive;
using presentation::SetText;

// Both tables below fill this struct by position, so a new or moved field needs the same change in
// each of them, or texts end up on the wrong labels.
struct LanguageTexts {
    const char* score;
    const char* best;
    const char* newGame;
    const char* returnMain;
    const char* restartQuestion;
    const char* tool;
    const char* crazyContent;
    const char* crazyWatch;
    const char* crazyTitle;
};

constexpr LanguageTexts kChinese{"得分",
                                 "最佳",
                                 "重新开始",
                                 "返回主页",
                                 "确定重新开始吗？",
                                 "使用此道具剩余次数: ",
                                 "每次合成得分将翻倍！\n观看视频广告立即进入？",
                                 "观看",
                                 "疯狂时刻"};
constexpr LanguageTexts kEnglish{"Score",
                                 "Best",
                                 "Restart",
                                 "Return",
                                 "Are you sure to restart?",
                                 "Times left for this item: ",
                                 "The score will double.\nWatch a video AD to enter?",
                                 "Watch",
                                 "Crazy Time"};

}  // namespace

CommonUIManager::CommonUIManager() = default;
CommonUIManager::~CommonUIManager() = default;

void CommonUIManager::SetPoptipPool(std::unique_ptr<Pool> pool) {
    scorePanels_.SetPoptipPool(std::move(pool));
}

void CommonUIManager::SetScene(PlaySceneRefs refs) { scene_ = std::move(refs); }

void CommonUIManager::Awake() {
    GlobalManager::Instance().SelectTool = GlobalManager::ToolSelect::None;
    registration_.Register(*this);
    // Awake runs as the scene loads, before any input can reach this screen.
    AdoptNewGame();
}

void CommonUIManager::OnDestroy() {
    registration_.Release();
    // Left before the new game was dealt: what was asked for still counts,
    // as it did when every frame was stored on its own.
    newGame_.End(engine().prefs());
    // Hooks into this screen must not outlive it.
    VelkoLib::InterTiming::SetAdBreakBefore({});
    VelkoLib::InterTiming::SetAdBreakAfter({});
}

// The ad timing check waits until the tutorial is done. It is given interTiming, which Restart
// sets to "PlayReStart" before it loads the scene, so the check can tell how this screen was
// reached.
void CommonUIManager::Start() {
    if (GlobalManager::Instance().IsTotorialDone()) {
        VelkoLib::AdBridge::UnlockAding();
        VelkoLib::InterTiming::InterShowTiming(GlobalManager::interTiming);
    }
    StartMode();
    CountWatchVideoTime();
    ResetShakeTip();
    toolBar_.ShowToolState();
}

// Closing the new game's batch and watching for swallowed gestures come before UpdateMode, because
// a false result from the mode ends the frame there. Keys, tool state and crazy time below are
// then skipped for that frame.
void CommonUIManager::Update() {
    EndNewGameOnceDealt();
    EndGestureSwallowedByPanel();
    if (!UpdateMode()) return;
    if (engine().input().GetKeyDown(engine::Key::Escape)) HandleBackKey();
    HandlePlayKeys();
    CountWatchVideoTime();
    toolBar_.ShowToolState();
    SetGoodInactive(scene().Good);
    ToolShakeTipCheck();
    CrazyTimeCheck();
    CrazyTimeLogShow();
    if (GlobalManager::Instance().CrazyTimeTime > 0.0f) {
        CrazyTimeProgressUpdate();
        // No scroll block is generated while the scissors camera is on, though the crazy time
        // progress still moves on.
        if (!(scene().ScciorCamera && scene().ScciorCamera->enabled())) GenScrollBlock();
    }
}

void CommonUIManager::AdoptNewGame() { newGame_.Adopt(engine().prefs()); }

// Decides when the stored values of a new game may be committed. Any one of four signs is enough:
// the mode's Init key reads 1, input came back after being held, no deal began within the frame
// limit, or no mode is selected.
void CommonUIManager::EndNewGameOnceDealt() {
    if (!newGame_.open()) return;
    const mode_table::ModeEntry* entry = mode_table::Selected();
    auto& prefs = engine().prefs();
    // Dealt: saved as the running game, or (when saving failed) handed to
    // the player after its deal held the input; a screen that deals nothing
    // at once (the teaching panel first) does not hold it either.
    constexpr int kFramesToStartDealing = 10;
    const bool canPress = GlobalManager::Instance().CanPressUI;
    // Input being held is taken as the sign that a deal is running. The flag stays set, so when
    // CanPressUI turns true again the next line can tell a finished deal from one that never
    // began.
    if (!canPress) newGameDealing_ = true;
    const bool handedBack = canPress && newGameDealing_;
    // The counter is raised before the comparison, so 10 still waits and 11 gives up. Once a deal
    // has been seen the counter no longer moves, and a long deal cannot run into this limit.
    const bool noDeal = !newGameDealing_ && ++newGameFrames_ > kFramesToStartDealing;
    if (!entry || prefs.GetInt(entry->keys.Init) == 1 || handedBack || noDeal) {
        newGame_.End(prefs);
        return;
    }
    // Counting frames for a deal to begin: they must come on a still screen too.
    if (!newGameDealing_) engine().WakeWithin(0.0);
}

// Handles a finger lifted while a panel had the game paused, which the board may not have seen.
// During the break the release is only noted; on the first frame after it the note is cleared and
// the unfinished gesture is cancelled, but only if the board is active and takes touches.
void CommonUIManager::EndGestureSwallowedByPanel() {
    if (GlobalManager::IsContinueBreak()) {
        const engine::Input& input = engine().input();
        for (int k = 0; k < input.touchCount(); ++k) {
            const engine::TouchPhase phase = input.GetTouch(k).phase;
            if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled)
                gestureSwallowed_ = true;
        }
        return;
    }
    if (!gestureSwallowed_) return;
    gestureSwallowed_ = false;
    // A board that takes no touches is in a move, which gives input back itself.
    const engine::TouchArea* area =
        scene().CtrlManager ? scene().CtrlManager->GetComponent<engine::TouchArea>() : nullptr;
    if (!area || !area->enabled() || !scene().CtrlManager->activeInHierarchy()) return;
    CancelGesture();
    // Given back only past the check above: during a move the touch area is off, and turning input
    // on here would let the player act before the move has ended.
    GlobalManager::Instance().CanPressUI = true;
}

void CommonUIManager::HandlePlayKeys() {
    // As clicks on the buttons: R asks through the restart panel, Enter says yes there.
    const auto& input = engine().input();
    if (input.GetKeyDown(engine::Key::R)) {
        presentation::PressButtonByKey(engine(), scene().ReStartButton);
    }
    if (input.GetKeyDown(engine::Key::Enter)) {
        presentation::PressButtonByKey(engine(), scene().PressRestartButton);
    }
}

// Null while no init manager is current, so callers have to test the result.
const ChessGrid* CommonUIManager::Board() const {
    const CommonInitManager* board = CommonInitManager::Current();
    return board ? &board->ChessArray : nullptr;
}

bool CommonUIManager::IsGameOver() const { return false; }

// There is no separate flag for the scissors mode: the visible background is the state, and hiding
// it or a parent ends the mode for callers such as HandleBackKey.
bool CommonUIManager::IsSccioring() const {
    return scene().ScciorBackground && scene().ScciorBackground->activeInHierarchy();
}

// Does more than set texts: it also sets the tool sprites, finds the rolling backgrounds, creates
// the floating-text pool and installs the ad break hooks. A screen that skips this call would lack
// all of these.
void CommonUIManager::LanguageSetting(const std::string& onSprite, const std::string& offSprite) {
    // Language 1 selects Chinese; any other value falls back to English.
    const bool chinese = GlobalManager::Instance().Language == 1;
    SetActive(scene().ModeCh, chinese);
    SetActive(scene().ModeEn, !chinese);
    const LanguageTexts& t = chinese ? kChinese : kEnglish;
    SetText(scene().ScoreLanguageTxt, t.score);
    SetText(scene().BestScoreLanguageTxt, t.best);
    SetText(scene().NewGameTxt, t.newGame);
    SetText(scene().ReturnMainTxt, t.returnMain);
    SetText(scene().RestartPanelTxt, t.restartQuestion);
    toolBar_._toolTxt = t.tool;
    SetText(scene().crazyTimeContent, t.crazyContent);
    SetText(scene().crazyTimeWatch, t.crazyWatch);
    SetText(scene().crazyTitle, t.crazyTitle);
    SetText(scene().ScciorStockTxt, play_screen::ToolStockCaption(chinese));
    SetText(scene().FreashStockTxt, play_screen::ToolStockCaption(chinese));
    SetText(scene().ScciorTipTxt, play_screen::ScissorsTip(chinese));
    SetText(scene().FreePanelWaitTxt, play_screen::NextVideoCaption(chinese));
    SetText(scene().WatchVideoTxt, play_screen::WatchVideoLabel(chinese));
    crazyTime_.ShowCrazyTimeState();

    if (scene().SoundBtn) scene().SoundBtn->sprite = presentation::SoundOn() ? onSprite : offSprite;
    if (scene().playingBackground) scene().playingBackground->color = crazyTime_.flashNormalColor;

    toolBar_._scciorOnSprite = ScciorOnPath;
    toolBar_._freashOnSprite = FreashOnPath;
    toolBar_._sccoirOffSprite = ScciorOffPath;
    toolBar_._freashOffSprite = FreashOffPath;
    toolBar_._nextOneOffSprite = NextOneOffPath;

    auto& common = VelkoLib::Common::instance();
    crazyTime_.crazyRolling = {common.FindObject("BG0", "BG1"), common.FindObject("BG0", "BG2"),
                               common.FindObject("BG0", "BG3")};

    if (scene().PopTips) {
        SetPoptipPool(std::make_unique<Pool>(*scene().PopTips, 3, "PoptipPool"));
    } else {
        spdlog::warn("play screen without a floating-text template");
    }

    // Both hooks hold a bare pointer to this screen, so they depend on OnDestroy replacing them
    // with empty ones.
    VelkoLib::InterTiming::SetAdBreakBefore([this] { AdBreakBefore(); });
    VelkoLib::InterTiming::SetAdBreakAfter([this] { AdBreakAfter(); });
}

void CommonUIManager::ShowCrazyParticle(bool show) {
    if (scene().crazyParticle) scene().crazyParticle->gameObject().SetActive(show);
}

// Reads the effect's own switch, not its visibility in the hierarchy, so a hidden parent does not
// change the answer that AdBreakBefore stores.
bool CommonUIManager::CrazyParticleShown() const {
    return scene().crazyParticle && scene().crazyParticle->gameObject().activeSelf();
}

// Also the last step of HandleBackKey, when nothing is left to close. The CanPressUI test makes
// both ways out wait while input is held, for example during a move.
void CommonUIManager::ReturnMainBtn() {
    if (!GlobalManager::Instance().CanPressUI) return;
    CrazyTimeQuit();
    BtnMusicManager::PlayBtn();
    engine().scenes().LoadScene("Start");
}

void CommonUIManager::PrssSoundBtn() { PressSound(GlobalManager::OnPath, GlobalManager::OffPath); }

// Restarts the selected mode with its own keys. Without a mode there is no key to reset, so it
// logs and stays on the screen.
void CommonUIManager::PressRestart() {
    const mode_table::ModeEntry* entry = mode_table::Selected();
    if (!entry) {
        spdlog::error("restart without a mode");
        return;
    }
    if (GlobalManager::Instance().CrazyTimeTime > 0.0f && MusicManager::Instance) {
        MusicManager::Instance->PlayMusic(0, true, 0.5f, 0.5f);
    }
    Restart(entry->keys.Init, entry->keys.Count, GlobalManager::Count);
}

// Resets the mode's Init key, counts the game for the mode and in total, and loads the mode's
// scene. The writes are grouped so that they are stored together with what the new screen deals,
// not one by one.
void CommonUIManager::Restart(const std::string& key, const std::string& countKey,
                              const std::string& totalKey) {
    GlobalManager::interTiming = "PlayReStart";
    BtnMusicManager::PlayBtn();
    auto& prefs = engine().prefs();
    const mode_table::ModeEntry* entry = mode_table::FindByInitKey(key);
    // The new game's screen commits this once its board is dealt.
    const bool opened = entry && !prefs.InMove();
    // A batch is opened only if none is running, and opened remembers that it is ours. With one
    // already open, the writes simply join it and the commit is left to whoever began it.
    if (opened) prefs.BeginMove();
    prefs.SetInt(key, 0);
    prefs.SetInt(countKey, AddClamped(prefs.GetInt(countKey), 1));
    prefs.SetInt(totalKey, AddClamped(prefs.GetInt(totalKey), 1));
    // For an unknown key the reset and both counts are still written, but no scene is loaded. No
    // batch can be left open here, since opened is true only with an entry.
    if (!entry) return;
    if (entry->freshValuesBeforeNextGame) WriteFreshGameValues(*entry);
    GlobalManager::ModeEntryTrack(entry->keys.Index);
    const bool loading = engine().scenes().LoadScene(std::string(entry->scene));
    if (entry->restartClearsRoundState) {
        RoundState round = RoundState::Load(prefs);
        round.End = 0;
        round.RealEnd = 0;
        // The mask limits the write to the two end marks; the rest of the round state keeps its
        // stored values.
        round.Store(prefs, RoundState::kEnd | RoundState::kRealEnd);
    }
    // If the scene does not start loading, no new screen will adopt the batch, so it is committed
    // here. If it does load, the batch stays open on purpose.
    if (opened && !loading) prefs.CommitMove();
}

// Turns a game that was meant to resume into a counted new one. The default RoundState supplies
// the cleared values, and the mask names the four fields to overwrite; both tool buttons are made
// usable again, as the old game may have left them disabled.
void CommonUIManager::FreshGameAfterLostBoard() {
    auto& prefs = engine().prefs();
    if (const mode_table::ModeEntry* entry = mode_table::Selected()) {
        // The menu counts only games that open without a saved board.
        prefs.SetInt(entry->keys.Count, AddClamped(prefs.GetInt(entry->keys.Count), 1));
        prefs.SetInt(GlobalManager::Count, AddClamped(prefs.GetInt(GlobalManager::Count), 1));
    }
    RoundState{}.Store(prefs, RoundState::kEnd | RoundState::kRealEnd | RoundState::kStayRevive |
                                  RoundState::kWatchVideoToRevival);
    if (scene().ScciorBtn) scene().ScciorBtn->interactable = true;
    if (scene().FreashBtn) scene().FreashBtn->interactable = true;
}

void CommonUIManager::SetManagerActiveOrInActive(bool active) {
    SetActive(scene().InitManager, active);
    SetActive(scene().CtrlManager, active);
}

// Switches only the touch component, so the controller object stays active.
// EndGestureSwallowedByPanel reads the same switch to see whether a move is running.
void CommonUIManager::SetBoardTouchEnabled(bool enabled) {
    if (!scene().CtrlManager) return;
    if (auto* area = scene().CtrlManager->GetComponent<engine::TouchArea>())
        area->SetEnabled(enabled);
}

// A tile without a number text gets the default size 60, so callers need no null test.
int CommonUIManager::TileFontSize(const engine::GameObject& tile) {
    const engine::TextMesh* text = NumberTextOf(const_cast<engine::GameObject*>(&tile));
    return text ? text->fontSize : 60;
}

void CommonUIManager::AdBreakBefore() {
    spdlog::info("--ad break before");
    // The state has to be saved before the effect is hidden; read afterwards, it would be false
    // and the effect would not come back.
    adBreakCrazyParticleBackup = CrazyParticleShown();
    ShowCrazyParticle(false);
    Mode7HideNewChess();
}

void CommonUIManager::AdBreakAfter() {
    spdlog::info("--ad break after");
    // The effect returns only if it was on when the break began, whereas the new chess is shown
    // again in any case.
    if (adBreakCrazyParticleBackup) ShowCrazyParticle(true);
    Mode7ShowNewChess();
}

void CommonUIManager::OnRefreshGrown() {
    // No scan of the mode's own: at least give the board back.
    spdlog::warn("--refresh finished without a cascade scan");
    // Both locks have to be lifted: CanPressUI for the buttons and the touch area for the board.
    // With only one of them open the player could not go on as usual.
    GlobalManager::Instance().CanPressUI = true;
    SetBoardTouchEnabled(true);
}

// This pair is what the ad break hooks call; both end in SetExtrasShown, so what counts as an
// extra is decided there.
void CommonUIManager::Mode7HideNewChess() { SetExtrasShown(false); }
void CommonUIManager::Mode7ShowNewChess() { SetExtrasShown(true); }
