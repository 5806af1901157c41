/*
 * Runs the Add Three play screen around a board that ThreeInitManager owns; both are reached
 * through static Instance pointers, so the code checks for a missing board before using it.
 * StartMode restores or resets the stored values through Init and then announces the next number,
 * which next_ keeps for whoever asks. A refresh is a chain of tweens: Refresh starts the shrinks,
 * the last cell's shrink deals the new numbers and starts the grows, and the last cell's grow
 * gives input back, saves the board and closes the stored move.
 */
#include "modes/add_three/three_ui_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/resources_manager.hpp"
#include "core/ui_utility.hpp"
#include "modes/add_three/add_three_tools.hpp"
#include "modes/add_three/three_ctrl_manager.hpp"
#include "modes/add_three/three_init_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/praise_show.hpp"
#include "play_screen/stored_values.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/config/configuration.hpp"

namespace {
using GM = GlobalManager;
// Cells are counted as column × kBoardRows + row, so this is the count of the last cell the
// refresh loops visit. Both halves of the refresh hang their follow-up on it.
constexpr int kLastCell = add_three::kCells - 1;

engine::Color ToEngine(add_three::Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

ThreeUIManager* ThreeUIManager::Instance = nullptr;

std::string ThreeUIManager::LeaderboardId() { return VelkoLib::Configuration::LEADERBOARD_ID[2]; }

void ThreeUIManager::Awake() {
    CommonUIManager::Awake();
    Instance = this;
    engine().time().targetFrameRate = 60;
    m_chessSprite = TileAtlas(engine());
    m_onSprite = GM::OnPath;
    m_offSprite = GM::OffPath;
    LanguageSetting(m_onSprite, m_offSprite);
    // Language 1 selects the Chinese pictures and label; every other value gets the English ones.
    // The choice is made here once, so a later language change does not reach these members by
    // itself.
    const bool chinese = GM::Instance().Language == 1;
    m_oneSprite = chinese ? m_oneChPath : m_oneEnPath;
    m_twoSprite = chinese ? m_twoChPath : m_twoEnPath;
    if (threeScene_.NextLanguageTxt)
        threeScene_.NextLanguageTxt->text = chinese ? "下一个" : "Next";
    if (scene().TeachOnePic) scene().TeachOnePic->sprite = m_oneSprite;
    if (scene().TeachTwoPic) scene().TeachTwoPic->sprite = m_twoSprite;
}

void ThreeUIManager::OnDestroy() {
    // Cleared only while it still points here, so a screen that has registered itself in the
    // meantime keeps its pointer.
    if (Instance == this) Instance = nullptr;
    // The Begin of a refresh is matched by End after the last grow, or by this call when the
    // screen goes away first.
    refreshMove_.Abandon(engine().prefs());
    CommonUIManager::OnDestroy();
}

int ThreeUIManager::Draw(int a, int b) { return engine().random().Range(a, b); }

// Init has to come first: it switches the managers on or off before the board's built and active
// state is read. With a built, active board the number is drawn over its cells; otherwise
// FirstPlay draws without one.
void ThreeUIManager::StartMode() {
    Init();
    const ThreeInitManager* init = ThreeInitManager::Instance;
    if (init && init->built() && init->gameObject().activeInHierarchy()) {
        SetNextValue();
    } else {
        ShowNextValue(FirstPlay());
    }
}

void ThreeUIManager::Init() {
    auto& prefs = engine().prefs();
    if (prefs.HasKey(GM::ModeThreeFirst)) {
        SetManagerActiveOrInActive(true);
    } else {
        if (scene().TeachPanel) scene().TeachPanel->SetActive(true);
        SetManagerActiveOrInActive(false);
        // Written as soon as the teaching panel opens, so the teaching counts as seen even if the
        // player leaves before finishing it.
        prefs.SetInt(GM::ModeThreeFirst, 1);
        if (scene().FreashBtn) scene().FreashBtn->interactable = false;
        if (scene().ScciorBtn) scene().ScciorBtn->interactable = false;
        prefs.SetInt(GM::ModeThreeSccior, 2);
        prefs.SetInt(GM::ModeThreeFreash, 2);
    }
    // Comes after the first visit's writes, so the two starting uses of each tool are already in
    // the preferences.
    ShowToolStocks();
    // A false result means there are no stored scores to go on with, so the screen starts from
    // fresh values instead of setting up Crazy Time for the mode.
    if (play_screen::ShowStoredScores(scene(), GM::Mode::AddThree)) {
        GM::Instance().CrazyTimeInit(GM::Mode::AddThree);
    } else {
        ResetGameValues();
    }
    if (scene().ScoreTxt && scene().BestScoreTxt)
        UIUtility::ChangePlayUI(*scene().ScoreTxt, *scene().BestScoreTxt);
    CrazyTimeProgressUpdate();
}

void ThreeUIManager::ResetGameValues() {
    play_screen::ShowFreshGameValues(scene(), GM::Mode::AddThree);
}

void ThreeUIManager::SetNextValue() {
    const ThreeInitManager* init = ThreeInitManager::Instance;
    if (!init) {
        spdlog::error("Add Three next number without a board; announcing 1");
        ShowNextValue(1);
        return;
    }
    ShowNextValue(
        add_three::NextNumber(init->Numbers(), [this](int a, int b) { return Draw(a, b); }));
}

void ThreeUIManager::ShowNextValue(int n) {
    // Stored before any widget is touched, so NextNumber() is right even when the text or the
    // picture is not set in the scene.
    next_ = n;
    const add_three::Look look = add_three::LookOf(n);
    if (engine::Text* text = threeScene_.NextNumberTxt) {
        text->text = std::to_string(n);
        UIUtility::SetNextValueFont(*text);
        text->color = ToEngine(look.textColor);
    }
    engine::Image* picture = threeScene_.NextNumberImg;
    if (!picture) return;
    // A look without a picture number leaves the previous picture in place.
    if (look.picture > 0)
        picture->sprite = ResourcesManager::GetImageByFileName(m_chessSprite, look.picture);
    engine::GameObject& holder = picture->gameObject();
    // An earlier pulse may have left the holder at some other scale, so each pulse begins from 1,
    // and its completion puts the scale back to 1.
    holder.SetLocalScale(engine::Vec3::One());
    engine::GameObject* holderPtr = &holder;
    engine::ScaleTo(holder, add_three::kNextPulseScale, add_three::kNextPulse)
        .OnComplete([holderPtr] { holderPtr->SetLocalScale(engine::Vec3::One()); });
}

int ThreeUIManager::FirstPlay() {
    return add_three::FirstPlay([this](int a, int b) { return Draw(a, b); });
}

void ThreeUIManager::ScoreMusic(int score) {
    play_screen::ShowPraise(scene(), add_three::PraiseFor(score));
}

void ThreeUIManager::PlayAdd() {
    if (engine::AudioSource* add = threeScene_.AddMusicManager)
        presentation::PlayClip(add, add->clip);
}

void ThreeUIManager::PressSoundBtn() { PressSound(m_onSprite, m_offSprite); }

// Both buttons are judged against one copy of the board, each with its own stock from the
// preferences. Without a board they keep their current state, so call this again after the board
// or a stock changes.
void ThreeUIManager::UpdateToolButtons() {
    const ThreeInitManager* init = ThreeInitManager::Instance;
    if (!init) return;
    const add_three::Numbers board = init->Numbers();
    auto& prefs = engine().prefs();
    if (scene().ScciorBtn)
        scene().ScciorBtn->interactable =
            add_three::ToolButtonOn(prefs.GetInt(GM::ModeThreeSccior), board);
    if (scene().FreashBtn)
        scene().FreashBtn->interactable =
            add_three::ToolButtonOn(prefs.GetInt(GM::ModeThreeFreash), board);
}

void ThreeUIManager::EndGame() {
    ThreeInitManager* init = ThreeInitManager::Instance;
    if (!init) {
        spdlog::error("Add Three game over without a board");
        SkipEndScene();
        return;
    }
    // GameOver gets the mode's keys and the cells before the closing animation starts on those
    // same cells.
    GameOver(GM::ModeThreeInit, GM::ModeThreeNumber, GM::ModeThreeScore, GM::ModeThreeBest,
             init->ChessArray, LeaderboardId());
    OverAnimation(init->ChessArray);
}

void ThreeUIManager::InitPanel() {
    if (ThreeInitManager* init = ThreeInitManager::Instance) init->InitPanel();
}

bool ThreeUIManager::IsGameOver() const {
    const ThreeCtrlManager* ctrl = ThreeCtrlManager::Instance;
    return ctrl && ctrl->IsOver();
}

void ThreeUIManager::StopComboParticle() {
    if (Pool* pool = poptipPool()) pool->Recycle();
}

void ThreeUIManager::Refresh() {
    ThreeInitManager* init = ThreeInitManager::Instance;
    if (!init) return;
    // Opens the stored move before the use is charged, so the charge here and the board saved
    // after the grow lie between one Begin and End. The missing-board check stands above it, so no
    // use is charged without a board.
    refreshMove_.Begin(engine().prefs());
    SetDataChange(GM::ModeThreeFreash);
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if (engine::GameObject* tile = init->ChessArray[i][j])
                ModeThreeFreash(*tile, i * kBoardRows + j);
        }
    }
}

// All shrinks start in one loop with the same duration, so the end of the last cell's shrink
// stands for all of them. The numbers are swapped at scale 0, where the change cannot be seen.
void ThreeUIManager::ModeThreeFreash(engine::GameObject& tile, int count) {
    engine::Tween shrink = engine::ScaleTo(tile, 0.0f, add_three::kRefreshShrink);
    if (count != kLastCell) return;
    shrink.OnComplete(engine::WhileAlive(*this, [this] {
        // Looked up again because the board may have gone while the tiles were shrinking.
        ThreeInitManager* init = ThreeInitManager::Instance;
        if (!init) return;
        // The mode's own merge rule picks the pair a full board is given.
        const add_three::Refreshed refreshed = add_three::Refresh(init->Numbers(), RandomIndex());
        // The new board is complete before the first cell is overwritten, so no cell's result
        // depends on a half-changed grid.
        for (int i = 0; i < kBoardColumns; ++i) {
            for (int j = 0; j < kBoardRows; ++j) {
                engine::GameObject* tile = init->ChessArray[i][j];
                if (!tile) continue;
                init->SetCell(*tile, refreshed.board[i][j]);
                ScaleToModeThree(*tile, i * kBoardRows + j);
            }
        }
    }));
}

void ThreeUIManager::ScaleToModeThree(engine::GameObject& tile, int count) {
    engine::GameObject* cell = &tile;
    engine::Tween grow = engine::ScaleTo(tile, 1.0f, add_three::kRefreshGrow).OnStart([cell] {
        if (ThreeInitManager* init = ThreeInitManager::Instance) init->AssignSpriteByNumber(*cell);
    });
    if (count != kLastCell) return;
    grow.OnComplete(engine::WhileAlive(*this, [this] {
        GM::Instance().CanPressUI = true;
        if (ThreeCtrlManager* ctrl = ThreeCtrlManager::Instance) ctrl->SetTouchEnabled(true);
        GM::Instance().SelectTool = GM::ToolSelect::None;
        // The new numbers are written before End closes the move; swapping these two lines would
        // close it with the old board still on file.
        if (ThreeInitManager* init = ThreeInitManager::Instance) init->SaveBoard();
        refreshMove_.End(engine().prefs());
    }));
}
