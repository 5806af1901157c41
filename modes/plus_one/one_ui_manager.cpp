/*
 * Runs the Plus One screen and decides how a round ends. StartMode shows the stored game or resets
 * its values; after that UpdateMode reads health and round state from the store, lets DecideRound
 * pick a step, stores the outcome and acts on it. When a revive offer is open, a countdown ticks
 * once a second until a video refills the health or CloseOfferAndEnd finishes the game. The store
 * and _cancelInvoke link these paths, as the timer, the buttons and the video callbacks run apart
 * from each other. The remaining methods play sounds and praise and pass a board refresh on to the
 * controller.
 */
#include "modes/plus_one/one_ui_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/ui_utility.hpp"
#include "modes/plus_one/one_ctrl_manager.hpp"
#include "modes/plus_one/one_init_manager.hpp"
#include "modes/plus_one/plus_one_round.hpp"
#include "modes/plus_one/plus_one_rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/music_manager.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/config/configuration.hpp"

namespace OneUI {

namespace {
using GM = GlobalManager;
// Starting, finding and cancelling the countdown all go by this name.
constexpr const char* kCountdown = "CountWatchTime";
}  // namespace

OneUIManager* OneUIManager::Instance = nullptr;

std::string OneUIManager::LeaderboardId() { return VelkoLib::Configuration::LEADERBOARD_ID[0]; }

void OneUIManager::Awake() {
    CommonUIManager::Awake();
    Instance = this;
    engine().time().targetFrameRate = 60;
    m_onSprite = GM::OnPath;
    m_offSprite = GM::OffPath;
    LanguageSetting(m_onSprite, m_offSprite);
    const bool chinese = GM::Instance().Language == 1;
    m_oneSprite = chinese ? m_oneChPath : m_oneEnPath;
    m_twoSprite = chinese ? m_twoChPath : m_twoEnPath;
    if (scene().TeachOnePic) scene().TeachOnePic->sprite = m_oneSprite;
    if (scene().TeachTwoPic) scene().TeachTwoPic->sprite = m_twoSprite;
    // Exactly one of the two language versions is shown.
    if (oneScene_.Revival_CH) oneScene_.Revival_CH->SetActive(chinese);
    if (oneScene_.Revival_EN) oneScene_.Revival_EN->SetActive(!chinese);
}

void OneUIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    CommonUIManager::OnDestroy();
}

void OneUIManager::StartMode() { Init(); }

void OneUIManager::Init() {
    auto& prefs = engine().prefs();
    // Only the key's presence counts, not its value. The first start shows the teaching panel with
    // the managers inactive, and writes the key at once so that later starts go straight to the
    // board.
    if (prefs.HasKey(GM::ModeOneFirst)) {
        SetManagerActiveOrInActive(true);
    } else {
        if (scene().TeachPanel) scene().TeachPanel->SetActive(true);
        SetManagerActiveOrInActive(false);
        prefs.SetInt(GM::ModeOneFirst, 1);
    }
    ShowToolStocks();
    if (scene().BestScoreTxt)
        scene().BestScoreTxt->text = std::to_string(prefs.GetInt(GM::ModeOneBest));
    // 1 marks an unfinished game, whose score, health and tool charges are shown again; otherwise
    // the values start over.
    if (prefs.GetInt(GM::ModeOneInit) == 1) {
        if (scene().ScoreTxt)
            scene().ScoreTxt->text = std::to_string(prefs.GetInt(GM::ModeOneScore));
        // The bar shows the stored health even while a panel keeps the board away.
        UIUtility::ChangeHealth(oneScene_.HealthArr, prefs.GetInt(GM::ModeOneHealth));
        IfToolUse(prefs.GetInt(GM::ModeOneSccior), prefs.GetInt(GM::ModeOneFreash));
        GM::Instance().CrazyTimeInit(GM::Mode::PlusOne);
    } else {
        ResetGameValues();
    }
    if (scene().ScoreTxt && scene().BestScoreTxt)
        UIUtility::ChangePlayUI(*scene().ScoreTxt, *scene().BestScoreTxt);
    CrazyTimeProgressUpdate();
}

// Sets score, tool charges and crazy time for a new game. Best score and health are not touched;
// the board builder refills the health when it lays out a fresh board.
void OneUIManager::ResetGameValues() {
    auto& prefs = engine().prefs();
    prefs.SetInt(GM::ModeOneScore, 0);
    if (scene().ScoreTxt) scene().ScoreTxt->text = "0";
    prefs.SetInt(GM::ModeOneSccior, 2);
    prefs.SetInt(GM::ModeOneFreash, 2);
    GM::Instance().CrazyTimeReset(GM::Mode::PlusOne);
}

bool OneUIManager::CloseModePanel() {
    return oneScene_.RevivalPanel && oneScene_.RevivalPanel->activeInHierarchy();
}

void OneUIManager::CancelGesture() {
    if (OneCtrlManager::Instance) OneCtrlManager::Instance->ForgetPress();
}

bool OneUIManager::UpdateMode() {
    auto& prefs = engine().prefs();
    // The store is read every frame: the round may also be set from outside
    // (an earlier visit of the scene, the driver's pref commands).
    const bool healthOut = prefs.HasKey(GM::ModeOneHealth) && prefs.GetInt(GM::ModeOneHealth) == 0;
    const plus_one::RoundDecision round = plus_one::DecideRound(
        RoundState::Load(prefs), healthOut, [] { return VelkoLib::VideoAD::VideoReady(); });
    // Stored before the step is carried out, because steps such as EndGame act on the store too
    // and a later write could overwrite their result.
    round.next.Store(prefs, round.written);
    switch (round.step) {
        case plus_one::RoundStep::None:
            break;
        case plus_one::RoundStep::KeepOffer:
            CrazyTimeQuit();
            if (oneScene_.RevivalPanel) oneScene_.RevivalPanel->SetActive(true);
            SetManagerActiveOrInActive(false);
            // A running countdown is left alone. If none is running, _cancelInvoke tells why: set,
            // it was stopped on purpose, for instance for the video, and must not start again;
            // unset, the offer was stored by an earlier visit and needs a new countdown.
            if (IsInvoking(kCountdown)) return false;
            if (_cancelInvoke) {
                CancelInvoke(kCountdown);
            } else {
                ScheduleCountdown();
            }
            break;
        case plus_one::RoundStep::OpenOffer:
            CrazyTimeQuit();
            if (oneScene_.RevivalPanel) oneScene_.RevivalPanel->SetActive(true);
            ShowCrazyParticle(false);
            SetManagerActiveOrInActive(false);
            ScheduleCountdown();
            break;
        case plus_one::RoundStep::EndWithoutOffer:
            // Keeps a later KeepOffer step from starting a countdown for a round that is already
            // over.
            _cancelInvoke = true;
            BoardBackForEnd();
            // No leaderboard report on this path.
            EndGame("");
            break;
        case plus_one::RoundStep::EndAfterRevive:
            EndGame(LeaderboardId());
            break;
    }
    return true;
}

void OneUIManager::ScheduleCountdown() {
    InvokeRepeating(kCountdown, 1.0f, 1.0f, [this] { CountWatchTime(); });
}

// The end needs the board's tiles, so this has to run before EndGame. Managers are activated first
// because their Instance pointers are set in Awake. Touch is switched off last, since InitPanel
// switches it on when it restores a saved board.
void OneUIManager::BoardBackForEnd() {
    SetManagerActiveOrInActive(true);
    // A scene reopened on the offer has not built its board yet.
    if (OneInitManager* init = OneInitManager::Instance) init->InitPanel();
    if (OneCtrlManager* ctrl = OneCtrlManager::Instance) ctrl->SetTouchEnabled(false);
}

void OneUIManager::EndGame(const std::string& leaderboardId) {
    OneInitManager* init = OneInitManager::Instance;
    // Both calls below need the builder's ChessArray, so without a builder the end scene is
    // skipped.
    if (!init) {
        spdlog::error("Plus One game over without a board");
        SkipEndScene();
        return;
    }
    GameOver(GM::ModeOneInit, GM::ModeOneNumber, GM::ModeOneScore, GM::ModeOneBest,
             init->ChessArray, leaderboardId);
    OverAnimation(init->ChessArray);
}

// The label itself holds the count. From "3", three ticks show 2, 1 and 0, and the fourth closes
// the offer. A missing label or unreadable text counts as 0 and closes it on the next tick.
void OneUIManager::CountWatchTime() {
    const int shown =
        oneScene_.RevivalTimeTxt
            ? static_cast<int>(UIUtility::ParseInteger(oneScene_.RevivalTimeTxt->text).value_or(0))
            : 0;
    if (shown > 0) {
        oneScene_.RevivalTimeTxt->text = std::to_string(shown - 1);
        return;
    }
    CloseOfferAndEnd();
}

// Shared end of the offer for a countdown that ran out, a refusal and a failed video. StayRevive
// is cleared in the store, so that the next update doesn't find the offer still open.
void OneUIManager::CloseOfferAndEnd() {
    CancelInvoke(kCountdown);
    _cancelInvoke = true;
    RoundState round = RoundState::Load(engine().prefs());
    round.StayRevive = 0;
    round.Store(engine().prefs(), RoundState::kStayRevive);
    if (oneScene_.RevivalPanel) oneScene_.RevivalPanel->SetActive(false);
    ShowCrazyParticle(true);
    BoardBackForEnd();
    EndGame(LeaderboardId());
}

void OneUIManager::WatchVideoForRevival() {
    BtnMusicManager::PlayBtn();
    // Returns before the countdown is cancelled, so without a video the offer stays open and keeps
    // ticking.
    if (!VelkoLib::VideoAD::VideoReady()) {
        PopTip("No resources", "暂无资源");
        return;
    }
    // The countdown must not end the game while the video plays, and _cancelInvoke stops
    // UpdateMode from restarting it. Both callbacks are set before the video is shown, so its
    // result finds them in place.
    CancelInvoke(kCountdown);
    _cancelInvoke = true;
    VelkoLib::VideoAD::SetRewardCallback([this] { RevivalVideoShow(); });
    VelkoLib::VideoAD::SetFailCallback([this] { RevivalVideoNotShow(); });
    VelkoLib::VideoAD::ShowADVideo("RewardedRelive");
}

void OneUIManager::RevivalVideoShow() {
    spdlog::info("--relive call back RevivalVideoShow");
    GM::TrackVideoReward("Relive_01");
    CancelInvoke(kCountdown);
    auto& prefs = engine().prefs();
    // Health and round state change together here; with health still at 0 the next update would
    // treat the round as lost again.
    prefs.SetInt(GM::ModeOneHealth, plus_one::kMaxHealth);
    plus_one::AfterRevive(RoundState::Load(prefs))
        .Store(prefs, RoundState::kStayRevive | RoundState::kRealEnd);
    UIUtility::ChangeHealth(oneScene_.HealthArr, plus_one::kMaxHealth);
    if (oneScene_.RevivalPanel) oneScene_.RevivalPanel->SetActive(false);
    ShowCrazyParticle(true);
    SetManagerActiveOrInActive(true);
    // Does nothing when the board exists; it matters for a scene reopened on the offer, where the
    // board was never built.
    if (OneInitManager* init = OneInitManager::Instance) init->InitPanel();
    GM::Instance().CanPressUI = true;
    if (OneCtrlManager* ctrl = OneCtrlManager::Instance) ctrl->SetTouchEnabled(true);
}

void OneUIManager::RevivalVideoNotShow() { CloseOfferAndEnd(); }

void OneUIManager::NotWatchVideoBtn() { CloseOfferAndEnd(); }

void OneUIManager::ClickMusic(bool add) {
    if (add) {
        if (!scene().ClipArray.empty())
            presentation::PlayClip(scene().OprationMusicManager, scene().ClipArray[0]);
    } else {
        presentation::PlayClip(scene().OprationMusicManager, "Audio/mode1click");
    }
}

void OneUIManager::ComboPlusMusic(int combo) {
    const int index = plus_one::ComboClipIndex(combo);
    // A combo without a matching clip stays silent.
    if (index < 0 || index >= static_cast<int>(scene().ClipArray.size())) return;
    presentation::PlayClip(scene().OprationMusicManager,
                           scene().ClipArray[static_cast<std::size_t>(index)]);
}

// A combo below praise level does nothing. The sound plays even when the scene has no banner
// object.
void OneUIManager::ShowScoreMusic(int combo) {
    const plus_one::Praise praise = plus_one::PraiseForCombo(combo);
    if (praise == plus_one::Praise::None) return;
    presentation::PlayClip(scene().ScoreMusicManager, plus_one::PraiseSound(praise));
    if (!scene().Good) return;
    if (auto* image = scene().Good->GetComponentInChildren<engine::Image>(true)) {
        image->sprite = plus_one::PraiseBanner(praise);
    }
    scene().Good->SetActive(false);  // restarts the banner's animation when shown again
    scene().Good->SetActive(true);
}

void OneUIManager::StopComboParticle() {
    if (OneCtrlManager* ctrl = OneCtrlManager::Instance) {
        if (Pool* pool = ctrl->ParticlePool(); pool && pool->HaveObjectActive()) pool->Recycle();
    }
    if (Pool* pool = poptipPool()) pool->Recycle();
}

// Crazy time's game-over flag alone isn't enough; the UI must also be locked.
bool OneUIManager::IsGameOver() const {
    const auto& global = GM::Instance();
    return global.gameOver4CrazyTime && !global.CanPressUI;
}

void OneUIManager::InitPanel() {
    if (OneInitManager* init = OneInitManager::Instance) init->InitPanel();
}

void OneUIManager::Refresh() {
    const ChessGrid* board = Board();
    if (!board) return;
    // The refresh's charge and the shuffled board are stored as one move,
    // committed when the board is calm again.
    if (OneCtrlManager* ctrl = OneCtrlManager::Instance) ctrl->BeginStoredMove();
    SetDataChange(GM::ModeOneFreash);
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            // Gives each tile its own running index, column by column: the first tile of column 1
            // gets kBoardRows.
            if (engine::GameObject* tile = (*board)[i][j]) ModeOneFreash(*tile, i * kBoardRows + j);
        }
    }
}

// Refresh leaves its stored move open; the controller takes over here and scans the new board.
void OneUIManager::OnRefreshGrown() {
    if (OneCtrlManager* ctrl = OneCtrlManager::Instance) ctrl->ScanAuto();
}

}  // namespace OneUI
