/*
 * Runs Match Two's play screen: start-up, the announced next number, sounds and the refresh tool.
 * Start calls Init, which shows either the teaching panel or the board, and then picks the first
 * announcement to suit. The announced number lives in the label's text, written by ShowNextNumber
 * and read back by AnnouncedNumber. Refresh works out the new board at once, then shrinks the
 * tiles, swaps their numbers while they are invisible, grows them and saves in RefreshGrown. The
 * builder and controller are reached through their Instance pointers, which may be null.
 */
#include "modes/match_two/two_ui_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/saving.hpp"
#include "core/ui_utility.hpp"
#include "modes/match_two/engine_draw.hpp"
#include "modes/match_two/match_two_refresh.hpp"
#include "modes/match_two/match_two_scoring.hpp"
#include "modes/match_two/two_ctrl_manager.hpp"
#include "modes/match_two/two_init_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/praise_show.hpp"
#include "play_screen/stored_values.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/config/configuration.hpp"

namespace match_two {

namespace {
using GM = GlobalManager;
// Index of the last tile of a refresh (columns outer, rows inner).
constexpr int kLastTile = kCells - 1;
}  // namespace

TwoUIManager* TwoUIManager::Instance = nullptr;

std::string TwoUIManager::LeaderboardId() { return VelkoLib::Configuration::LEADERBOARD_ID[1]; }

void TwoUIManager::Awake() {
    CommonUIManager::Awake();
    Instance = this;
    engine().time().targetFrameRate = 60;
    m_onSprite = GM::OnPath;
    m_offSprite = GM::OffPath;
    LanguageSetting(m_onSprite, m_offSprite);
    const bool chinese = GM::Instance().Language == 1;
    m_oneSprite = chinese ? m_oneChPath : m_oneEnPath;
    m_twoSprite = chinese ? m_twoChPath : m_twoEnPath;
    if (twoScene_.NextLanguageTxt) twoScene_.NextLanguageTxt->text = chinese ? "下一个" : "Next";
    if (scene().TeachOnePic) scene().TeachOnePic->sprite = m_oneSprite;
    if (scene().TeachTwoPic) scene().TeachTwoPic->sprite = m_twoSprite;
}

void TwoUIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // RefreshGrown normally ends the stored move that Refresh begins; if the screen goes away in
    // mid-animation, it is given up here.
    refreshMove_.Abandon(engine().prefs());
    CommonUIManager::OnDestroy();
}

void TwoUIManager::Start() {
    // Ads are unlocked and their timing started only for players who have finished the tutorial.
    if (GM::Instance().IsTotorialDone()) {
        VelkoLib::AdBridge::UnlockAding();
        VelkoLib::InterTiming::InterShowTiming(GM::interTiming);
    }
    Init();
    // Read after Init, which switches the managers on or off. On a first visit the teaching panel
    // is up, and the number is drawn without a board.
    const bool boardShown = scene().InitManager && scene().InitManager->activeSelf();
    if (boardShown) {
        // The announcement draws from the board: it must exist first.
        InitPanel();
        SetNextValue();
    } else {
        ShowNextNumber(FirstPlay());
    }
    CountWatchVideoTime();
    ResetShakeTip();
}

void TwoUIManager::Init() {
    auto& prefs = engine().prefs();
    // The presence of the key matters here, not its value. It is written as soon as the teaching
    // panel is opened, so the next visit goes straight to the board even if the panel was left
    // early.
    if (prefs.HasKey(GM::ModeTwoFirst)) {
        SetManagerActiveOrInActive(true);
    } else {
        if (scene().TeachPanel) scene().TeachPanel->SetActive(true);
        SetManagerActiveOrInActive(false);
        prefs.SetInt(GM::ModeTwoFirst, 1);
    }
    ShowToolStocks();
    // With stored scores the tool buttons and Crazy Time are set up from the saved state;
    // otherwise the screen starts with a new game's values.
    if (play_screen::ShowStoredScores(scene(), GM::Mode::MatchTwo)) {
        IfToolUse(prefs.GetInt(GM::ModeTwoSccior), prefs.GetInt(GM::ModeTwoFreash));
        GM::Instance().CrazyTimeInit(GM::Mode::MatchTwo);
    } else {
        ResetGameValues();
    }
    if (scene().ScoreTxt && scene().BestScoreTxt)
        UIUtility::ChangePlayUI(*scene().ScoreTxt, *scene().BestScoreTxt);
    CrazyTimeProgressUpdate();
}

void TwoUIManager::ResetGameValues() {
    play_screen::ShowFreshGameValues(scene(), GM::Mode::MatchTwo);
}

// ------------------------------------------------------------------ the next number

int TwoUIManager::FirstPlay() { return RandomNum(EngineDraw(engine())); }

void TwoUIManager::SetNextValue() {
    // The controller chooses the number; if there is none, the draw for an absent board stands in,
    // so the label still gets a number.
    TwoCtrlManager* ctrl = TwoCtrlManager::Instance;
    ShowNextNumber(ctrl ? ctrl->GetNextNumber() : FirstPlay());
}

// The label's text is also the storage of the number, so this must run whenever the next number
// changes, even where the picture is absent. The picture part is skipped without an image.
void TwoUIManager::ShowNextNumber(int n) {
    if (twoScene_.NextNumberTxt) {
        twoScene_.NextNumberTxt->text = std::to_string(n);
        UIUtility::SetNextValueFont(*twoScene_.NextNumberTxt);
    }
    engine::Image* image = twoScene_.NextNumberImage;
    if (!image) return;
    image->sprite = std::string(GM::AtlasPath) + "/" + std::to_string(NextNumberPicture(n));
    engine::GameObject& picture = image->gameObject();
    engine::GameObject* pictureObject = &picture;
    // A pulse may still be running from the previous number. It is stopped and the scale put back
    // to 1 first, so that quick successive calls do not start from a half-grown picture.
    engine().tweens().KillTarget(picture.id());
    picture.SetLocalScale(engine::Vec3::One());
    engine::ScaleTo(picture, kNextPulseScale, kNextPulse).OnComplete([pictureObject] {
        pictureObject->SetLocalScale(engine::Vec3::One());
    });
}

std::optional<int> TwoUIManager::AnnouncedNumber() const {
    if (!twoScene_.NextNumberTxt) return std::nullopt;
    const std::optional<std::int64_t> n = UIUtility::ParseInteger(twoScene_.NextNumberTxt->text);
    // The bound is 2 to the power 30, the largest power of two a 32-bit int can hold: 1073741824
    // is accepted and 1073741825 is not. Checking the 64-bit value first keeps the cast below from
    // overflowing.
    if (!n || *n < 1 || *n > (std::int64_t{1} << 30)) return std::nullopt;
    return static_cast<int>(*n);
}

// ------------------------------------------------------------------ sounds and buttons

void TwoUIManager::ClickMusic(int index) {
    // An index outside the clip list plays nothing: with two clips, 0 and 1 sound while -1 and 2
    // are ignored.
    if (index < 0 || index >= static_cast<int>(scene().ClipArray.size())) return;
    presentation::PlayClip(scene().OprationMusicManager,
                           scene().ClipArray[static_cast<std::size_t>(index)]);
}

void TwoUIManager::ScoreMusic(int score) {
    play_screen::ShowPraise(scene(), PraiseForPoints(score));
}

void TwoUIManager::PressSoundBtn() { PressSound(m_onSprite, m_offSprite); }

void TwoUIManager::PressReStart() { CommonUIManager::PressRestart(); }

// ------------------------------------------------------------------ PlayMode

void TwoUIManager::InitPanel() {
    // Safe to repeat, since the builder ignores calls once its board exists.
    if (TwoInitManager* init = TwoInitManager::Instance) init->InitPanel();
}

bool TwoUIManager::IsGameOver() const {
    const TwoCtrlManager* ctrl = TwoCtrlManager::Instance;
    // Without a controller the game counts as still running.
    return ctrl && ctrl->IsOver();
}

void TwoUIManager::StopComboParticle() {
    if (TwoCtrlManager* ctrl = TwoCtrlManager::Instance) {
        // The particle pool is recycled only when it has something active; the poptips below are
        // recycled whenever their pool exists.
        if (Pool* pool = ctrl->ParticlePool(); pool && pool->HaveObjectActive()) pool->Recycle();
    }
    if (Pool* pool = poptipPool()) pool->Recycle();
}

void TwoUIManager::Refresh() {
    TwoInitManager* init = TwoInitManager::Instance;
    // Checked before the stored move begins and the refresh is charged, so a refresh without a
    // board costs nothing; only the tool selection is dropped.
    if (!init || !init->built()) {
        spdlog::error("Match Two refresh without a board");
        GM::Instance().SelectTool = GM::ToolSelect::None;
        return;
    }
    // Must come before the charge on the next line, so that the charge and the board saved in
    // RefreshGrown belong to one stored move.
    refreshMove_.Begin(engine().prefs());
    SetDataChange(GM::ModeTwoFreash);
    // The result is fixed before any animation starts. The callback below takes its own copy of
    // the board, because this local is gone by the time the tiles have shrunk.
    const match_two::Refresh refresh = ResolveRefresh(init->BoardNumbers(), EngineDraw(engine()));
    for (int k = 0; k < kCells; ++k) {
        const Cell c = CellAt(k);
        engine::GameObject* tile = init->ChessArray[c.i][c.j];
        if (!tile) continue;
        engine::Tween shrink = engine::ScaleTo(*tile, 0.0f, kRefreshShrink);
        // All tiles shrink for the same time, so the last one's end stands for the whole board.
        // With 25 tiles that is k = 24, and the callback runs once instead of 25 times.
        if (k != kLastTile) continue;
        shrink.OnComplete(engine::WhileAlive(*this, [this, board = refresh.board] {
            TwoInitManager* builder = TwoInitManager::Instance;
            if (!builder) return;
            for (int p = 0; p < kCells; ++p) {
                const Cell cell = CellAt(p);
                engine::GameObject* t = builder->ChessArray[cell.i][cell.j];
                if (!t) continue;
                // The tiles are at scale 0 now, so the change of number and picture is not seen.
                if (Chess* chess = ChessOf(t)) chess->RealNum = board[cell.i][cell.j];
                builder->AssignSpriteByNumber(*t);
            }
            // A second pass, so that no tile starts to grow before the whole board has its new
            // numbers.
            for (int p = 0; p < kCells; ++p) {
                const Cell cell = CellAt(p);
                engine::GameObject* t = builder->ChessArray[cell.i][cell.j];
                if (!t) continue;
                engine::Tween grow = engine::ScaleTo(*t, 1.0f, kRefreshGrow);
                if (p == kLastTile)
                    grow.OnComplete(engine::WhileAlive(*this, [this] { RefreshGrown(); }));
            }
        }));
    }
}

// Last step of a refresh: drops the tool, gives input back and saves the shuffled board. The save
// has to come before End, which closes the stored move holding the charge.
void TwoUIManager::RefreshGrown() {
    auto& global = GM::Instance();
    global.SelectTool = GM::ToolSelect::None;
    global.CanPressUI = true;
    if (TwoCtrlManager* ctrl = TwoCtrlManager::Instance) ctrl->SetTouchEnabled(true);
    if (TwoInitManager* init = TwoInitManager::Instance) {
        Saving::SavingPanel(init->ChessArray, GM::ModeTwofile);
    }
    refreshMove_.End(engine().prefs());
}

}  // namespace match_two
