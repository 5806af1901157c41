/*
 * Plays 2N moves on screen. A press, drags and a release build a chain, which ResolveChain turns
 * into a finished move before anything is animated; the playback then runs from PlayMove through
 * OnCollapsed, MoveRest and BoardSettled, while a scissors cut goes from PlayCut straight to
 * MoveRest. Touch and the UI are blocked when playback starts and given back in BoardSettled if
 * the game goes on. The board's state lives in the tiles' RealNum, so the resolved values are
 * written there as the phases land.
 */
#include "modes/two_n/two_n_ctrl_manager.hpp"

#include <utility>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "modes/two_n/two_n_init_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/board_settle.hpp"
#include "play_screen/board_touch.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/path_marks.hpp"
#include "play_screen/stored_score.hpp"

TwoNCtrlManager* TwoNCtrlManager::Instance = nullptr;

namespace {

using GM = GlobalManager;
using two_n::Cell;

play_screen::TwoModeScreen* Screen() { return play_screen::TwoModeScreen::Instance(); }
CommonUIManager* Shell() { return Screen() ? &Screen()->Shell() : nullptr; }

}  // namespace

TwoNCtrlManager::TwoNCtrlManager() = default;
TwoNCtrlManager::~TwoNCtrlManager() = default;

std::string TwoNCtrlManager::LeaderboardId() {
    return play_screen::LeaderboardIdOf(GM::Mode::TwoN);
}

void TwoNCtrlManager::Awake() {
    Instance = this;
    touchArea_ = gameObject().GetComponent<engine::TouchArea>();
    _useChessSprite = UseChessSpritePath;
    // A cell whose tile moves on is empty at once (SetObjectLikeEmp).
    handover_.vacate = [this](engine::GameObject& tile) {
        // RealNum is set before AssignSprite runs, because the picture and text are derived from
        // it; 0 clears both.
        if (Chess* chess = ChessOf(&tile)) chess->RealNum = 0;
        tile.SetLocalScale(engine::Vec3::One());
        AssignSprite(tile);
    };
    handover_.fill = [this](engine::GameObject& tile, int number) {
        if (Chess* chess = ChessOf(&tile)) chess->RealNum = number;
        AssignSprite(tile);
        tile.SetLocalScale(engine::Vec3::One());
    };
    if (auto* screen = Screen()) screen->PlugBoard(this);
}

void TwoNCtrlManager::Start() {
    // AddTwoNBoard assigns the prefabs after AddComponent returns, so they are read here and not
    // in Awake. Until this runs copies_ is null, which PressUp and PlayMove allow for.
    copies_ = std::make_unique<play_screen::BoardCopies>(
        _chessPrefab, _particle, [this](engine::GameObject& tile) { AssignSprite(tile); });
    copies_->SetMarkStyle(
        {_useChessSprite, _parColor, two_n::kSelectedScale, two_n::kSelectShrink});
}

void TwoNCtrlManager::OnDestroy() {
    if (auto* screen = Screen()) screen->PlugBoard(nullptr);
    // A controller that has since registered itself in Awake keeps its place.
    if (Instance == this) Instance = nullptr;
    stored_.Abandon(engine().prefs());
}

// Off from the start of a move or cut; BoardSettled turns it on again only when the game is not
// over.
void TwoNCtrlManager::SetTouchEnabled(bool enabled) {
    if (touchArea_) touchArea_->SetEnabled(enabled);
}

bool TwoNCtrlManager::TouchEnabled() const { return touchArea_ && touchArea_->enabled(); }

// --- the board ---

const ChessGrid* TwoNCtrlManager::Board() const { return BuiltTiles(); }

bool TwoNCtrlManager::IsOver() const {
    const two_n::Numbers numbers = Numbers();
    for (const auto& column : numbers) {
        for (int n : column) {
            // Mid-move the board has empty cells; it is judged once full again.
            if (n <= 0) return false;
        }
    }
    return two_n::IsOver(numbers);
}

// --- touches ---

void TwoNCtrlManager::OnTouchDown() {
    if (auto at = play_screen::SingleTouchPoint(engine(), engine::TouchPhase::Began))
        PressDown(*at);
}

void TwoNCtrlManager::OnTouchDrag() {
    if (auto at = play_screen::SingleTouchPoint(engine(), engine::TouchPhase::Moved))
        PressDrag(*at);
}

void TwoNCtrlManager::OnTouchUp() {
    if (play_screen::SingleTouchPoint(engine(), engine::TouchPhase::Ended)) PressUp();
}

void TwoNCtrlManager::PressDown(engine::Vec3 pos) {
    if (GM::IsContinueBreak()) return;
    auto& global = GM::Instance();
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        // The scissors only remember the press point here; PressUp cuts there, wherever the finger
        // lifts.
        _scciorPos = pos;
        global.CanPressUI = false;
        return;
    }
    if (global.SelectTool != GM::ToolSelect::None) return;
    // Every press starts a new chain.
    ClearChain();
    m_sumList = two_n::Press(CellAt(pos));
    // A press that hits no tile leaves the chain empty, so later drags do nothing and the UI stays
    // as it was.
    if (m_sumList.cells.empty()) return;
    global.CanPressUI = false;
    if (engine::GameObject* tile = Tile(m_sumList.cells.front())) {
        play_screen::MarkChosen(copies_.get(), *tile, 0);
    }
}

void TwoNCtrlManager::PressDrag(engine::Vec3 pos) {
    if (GM::Instance().SelectTool != GM::ToolSelect::None || m_sumList.cells.empty()) return;
    // Copied before Drag edits the chain, since the old end may be dropped or no longer be last.
    const Cell previousLast = m_sumList.cells.back();
    const auto change = two_n::Drag(m_sumList, Numbers(), CellAt(pos));
    if (!change) return;
    play_screen::ShowPathChange(copies_.get(), Board(), m_sumList.cells, previousLast,
                                {change->shownValue, change->added, change->removed},
                                _useChessSprite);
}

void TwoNCtrlManager::PressUp() {
    auto& global = GM::Instance();
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        const auto cut = two_n::ResolveCut(Numbers(), CellAt(_scciorPos));
        if (!cut) {
            // A cut that misses the board changes nothing; the screen stays usable.
            global.CanPressUI = true;
            return;
        }
        PlayCut(*cut);
        return;
    }
    if (global.SelectTool != GM::ToolSelect::None) return;
    if (auto* screen = Screen()) screen->HideTheSumArea();
    global.CanPressUI = true;
    if (copies_) copies_->RecycleSparkles();
    if (two_n::ReleaseOf(m_sumList) == two_n::ReleaseAction::Collapse) {
        // The whole outcome, refill numbers included, is settled here; the playback only shows it.
        // Crazy Time counts if it is running at the release, even if it ends during the animation.
        auto move =
            two_n::ResolveChain(Numbers(), m_sumList.cells, global.CrazyTimeTime > 0.0f,
                                [this](int a, int b) { return engine().random().Range(a, b); });
        if (move) {
            // Not ClearChain, which would also unmark the tiles: the slides start from their
            // chosen look.
            m_sumList = {};
            if (copies_) copies_->KeepMarks(0);
            PlayMove(*move);
            return;
        }
    }
    // One tile (or nothing) changes nothing.
    ClearChain();
}

// --- chain looks ---

void TwoNCtrlManager::ClearChain() {
    // The chain is emptied first, and the old cells are kept just long enough to restore their
    // tiles.
    const std::vector<Cell> dropped = std::exchange(m_sumList.cells, {});
    play_screen::UnmarkChosen(copies_.get(), Board(), 0, dropped);
}

// --- a collapse played back ---

void TwoNCtrlManager::PlayMove(const two_n::Move& resolved) {
    const ChessGrid* board = Board();
    if (!board || !copies_) return;
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    // Opened before OnCollapsed saves the score, so that score and the settled board belong to one
    // stored move, closed by End.
    stored_.Begin(engine().prefs());
    // The callback may run after PressUp's local move is gone, so it shares ownership of a copy.
    auto move = std::make_shared<const two_n::Move>(resolved);
    play_screen::PlaySlides(*copies_, *board, move->slides, two_n::kChainMove,
                            two_n::kSelectedScale, _useChessSprite, handover_,
                            [this, move] { OnCollapsed(*move); });
}

void TwoNCtrlManager::OnCollapsed(const two_n::Move& move) {
    engine::GameObject* target = Tile(move.target);
    if (!target) return;
    auto* screen = Screen();
    if (screen) screen->ClickMusic(1);
    // The target tile keeps its old number until the last copy arrives. AssignSprite below reads
    // the new one.
    if (Chess* chess = ChessOf(target)) chess->RealNum = move.value;
    CommonUIManager* ui = Shell();
    if (ui) {
        ui->MovePoptips(*target, move.points, move.factor);
        ui->SaveScore(GM::ModeTwonScore, GM::ModeTwonBest, LeaderboardId(), move.points);
    }
    // The collapsed tile grows back from its chain size.
    target->SetLocalScale(engine::Vec3::One() * two_n::kSelectedScale);
    engine::ScaleTo(*target, 1.0f, two_n::kGrow);
    AssignSprite(*target);
    if (ui) {
        auto& global = GM::Instance();
        global.CrazyTimeRoundUpdate(GM::Mode::TwoN, *ui, move.points);
        // Asked after the round update has received this move's points. The chain-length sound
        // gives way when Crazy Time is due; screen cannot be null here, since Shell() got ui from
        // it.
        if (!global.isCrazyTimeWillHappen(GM::Mode::TwoN)) {
            screen->ScoreMusic(static_cast<int>(move.chain.size()));
        }
    }
    MoveRest(move.settle);
}

void TwoNCtrlManager::PlayCut(const two_n::Cut& cut) {
    engine::GameObject* tile = Tile(cut.cell);
    if (!tile || !copies_) return;
    auto& global = GM::Instance();
    global.CanPressUI = false;
    // The tool is put down at once, so the next press starts a chain again.
    global.SelectTool = GM::ToolSelect::None;
    SetTouchEnabled(false);
    stored_.Begin(engine().prefs());
    auto settle = std::make_shared<const two_n::Settle>(cut.settle);
    play_screen::PlayCutAway(*copies_, *tile, handover_, 1.0f, two_n::kCutShrink,
                             Shell() ? Shell()->scene().OprationMusicManager : nullptr,
                             [this, settle] {
                                 if (CommonUIManager* ui = Shell())
                                     ui->CloseScciorWindow(GM::ModeTwonSccior);
                                 MoveRest(*settle);
                             });
}

void TwoNCtrlManager::MoveRest(const two_n::Settle& resolved) {
    if (!copies_) return;
    // The board is handed over as a function, so it can be looked up afresh when a later step
    // needs it.
    play_screen::PlaySettle<two_n::Settle>(
        *this, "AddNewChess", *copies_, [this] { return Board(); }, resolved,
        {two_n::kFall, two_n::kRefillDelay, two_n::kRefillRise, two_n::kRefillDrop}, handover_,
        [this](const two_n::Settle& settle) { BoardSettled(settle); });
}

void TwoNCtrlManager::BoardSettled(const two_n::Settle& settle) {
    // A finished game takes EndGame alone: touch stays off and CanPressUI is not restored here.
    if (settle.gameOver) {
        EndGame();
        return;
    }
    const ChessGrid* board = Board();
    if (!board) return;
    CommonUIManager* ui = Shell();
    // The settled board is saved while the stored move is still open, so it is closed together
    // with the score from OnCollapsed. Input returns after that.
    play_screen::SaveSettledBoard(GM::Mode::TwoN, *board, ui);
    stored_.End(engine().prefs());
    SetTouchEnabled(true);
    GM::Instance().CanPressUI = true;
    if (ui) GM::Instance().CrazyTimeShowCheck(GM::Mode::TwoN, *ui, two_n::kCrazyOfferDelay);
}

void TwoNCtrlManager::EndGame() {
    const ChessGrid* board = Board();
    CommonUIManager* ui = Shell();
    if (!board || !ui) return;
    play_screen::EndBoardGame(GM::Mode::TwoN, *board, *ui);
    stored_.End(engine().prefs());
}

void TwoNCtrlManager::StopComboParticle() {
    play_screen::StopBoardSparkles(copies_.get(), Shell());
}
