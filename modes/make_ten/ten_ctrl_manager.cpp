/*
 * Runs the Make Ten board from touch to settled result. A release first resolves the whole move or
 * cut into plain data, and the animations then play that data back through callbacks: slides,
 * OnMerged, RestChessAnimation and finally BoardSettled; a scissors cut joins the chain at
 * RestChessAnimation. Touches are off from the start of playback until BoardSettled turns them on
 * again, and they stay off after a game over. The stored-score bracket opens with the playback and
 * closes when the board settles or the game ends. Between moves a timer starts the pulsing hint,
 * which a new touch stops.
 */
#include "modes/make_ten/ten_ctrl_manager.hpp"

#include <utility>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "modes/make_ten/make_ten_search.hpp"
#include "modes/make_ten/ten_init_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/board_settle.hpp"
#include "play_screen/board_touch.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/path_marks.hpp"
#include "play_screen/stored_score.hpp"

TenCtrlManager* TenCtrlManager::instance = nullptr;

namespace {

using GM = GlobalManager;
using make_ten::Cell;

play_screen::TwoModeScreen* Screen() { return play_screen::TwoModeScreen::Instance(); }
// Null while no play screen exists, so callers test the result before using it.
CommonUIManager* Shell() { return Screen() ? &Screen()->Shell() : nullptr; }

bool CrazyTimeRuns() { return GM::Instance().CrazyTimeTime > 0.0f; }

}  // namespace

TenCtrlManager::TenCtrlManager() = default;
TenCtrlManager::~TenCtrlManager() = default;

std::string TenCtrlManager::LeaderboardId() {
    return play_screen::LeaderboardIdOf(GM::Mode::MakeTen);
}

void TenCtrlManager::Awake() {
    instance = this;
    touchArea_ = gameObject().GetComponent<engine::TouchArea>();
    _chessSprite = SelectedSpritePath;
    // A consumed tile hides, keeping its number until a copy brings it a new one.
    handover_.vacate = [this](engine::GameObject& tile) {
        // A selected tile was shrunk to 0.8; its size is restored before hiding so that it comes
        // back at full size.
        tile.SetLocalScale(engine::Vec3::One());
        AssignSprite(tile);
        tile.SetActive(false);
    };
    handover_.fill = [this](engine::GameObject& tile, int number) {
        // AssignSprite is given only the tile, so the new number has to be stored in it first.
        if (Chess* chess = ChessOf(&tile)) chess->RealNum = number;
        AssignSprite(tile);
        tile.SetActive(true);
    };
    if (auto* screen = Screen()) screen->PlugBoard(this);
}

void TenCtrlManager::Start() {
    // Until this runs copies_ is null, which is why the methods using it check or pass it on as a
    // pointer.
    copies_ = std::make_unique<play_screen::BoardCopies>(
        _chessPrefab, _particlePrefab, [this](engine::GameObject& tile) { AssignSprite(tile); });
    copies_->SetMarkStyle(
        {_chessSprite, _color, make_ten::kSelectedScale, make_ten::kSelectShrink});
    BoardReady();
}

void TenCtrlManager::OnDisable() {
    // A panel took the board away: no tile keeps pulsing behind it.
    StopTipEffect();
}

void TenCtrlManager::OnDestroy() {
    if (auto* screen = Screen()) screen->PlugBoard(nullptr);
    // Cleared only if it still points here, so a newer controller that has already registered
    // itself is kept.
    if (instance == this) instance = nullptr;
    // Stands in for the End call that a move cut off midway would no longer reach.
    stored_.Abandon(engine().prefs());
}

void TenCtrlManager::BoardReady() {
    // IsOver is also false while tiles are hidden, so this starts the timer unless a full board
    // has no move left.
    if (!IsOver()) tip.Start();
}

void TenCtrlManager::Update() {
    if (tip.Advance(engine().time().deltaTime)) {
        StartTipEffect();
    } else if (tip.running) {
        // The hint counts game time; its moment is due by itself on a still board.
        engine().WakeWithin(make_ten::kHintIdle - tip.time, engine::WakeClock::Scaled);
    }
}

void TenCtrlManager::SetTouchEnabled(bool enabled) {
    if (touchArea_) touchArea_->SetEnabled(enabled);
}

bool TenCtrlManager::TouchEnabled() const { return touchArea_ && touchArea_->enabled(); }

// --- the board ---

const ChessGrid* TenCtrlManager::Board() const { return BuiltTiles(); }

bool TenCtrlManager::IsOver() const {
    const make_ten::Numbers numbers = Numbers();
    // Mid-move the board has hidden tiles; it is judged once full again.
    return make_ten::IsFull(numbers) && make_ten::IsOver(numbers);
}

// --- touches ---

void TenCtrlManager::OnTouchDown() {
    tip.Stop();
    StopTipEffect();
    if (auto at = play_screen::SingleTouchPoint(engine(), engine::TouchPhase::Began))
        PressDown(*at);
}

void TenCtrlManager::OnTouchDrag() {
    if (auto at = play_screen::SingleTouchPoint(engine(), engine::TouchPhase::Moved)) {
        DragDisplay(*at);
    }
}

void TenCtrlManager::OnTouchUp() {
    // The timer restarts even when this release begins a move; BoardSettled starts it again once
    // the board is at rest.
    tip.Start();
    if (play_screen::SingleTouchPoint(engine(), engine::TouchPhase::Ended)) PressUp();
}

void TenCtrlManager::PressDown(engine::Vec3 clickPostion) {
    // Every press starts afresh: nothing of an earlier gesture stays selected.
    ClearSelection();
    if (GM::IsContinueBreak()) return;
    auto& global = GM::Instance();
    global.CanPressUI = false;
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        // Only the place is remembered here; the cut happens on release, and drags in between are
        // ignored while a tool is selected.
        _scciorPostion = clickPostion;
        return;
    }
    if (global.SelectTool != GM::ToolSelect::None) return;
    selection_ = make_ten::Press(CellAt(clickPostion));
    if (!selection_.cells.empty()) {
        if (engine::GameObject* tile = Tile(selection_.cells.front())) {
            play_screen::MarkChosen(copies_.get(), *tile, 0);
        }
    }
}

void TenCtrlManager::DragDisplay(engine::Vec3 dragPostion) {
    if (GM::Instance().SelectTool != GM::ToolSelect::None || selection_.cells.empty()) return;
    // Read before Drag, which changes the selection in place and may remove this very cell.
    const Cell previousLast = selection_.cells.back();
    const auto change = make_ten::Drag(selection_, Numbers(), CellAt(dragPostion));
    if (!change) return;
    play_screen::ShowPathChange(copies_.get(), Board(), selection_.cells, previousLast,
                                {change->shownSum, change->added, change->removed}, _chessSprite);
}

void TenCtrlManager::PressUp() {
    if (GM::IsContinueBreak()) return;
    if (copies_) copies_->RecycleSparkles();
    auto& global = GM::Instance();
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        // The cut uses the place of the press, so sliding the finger before lifting it does not
        // change which tile is cut.
        const auto cut = make_ten::ResolveCut(Numbers(), CellAt(_scciorPostion));
        if (!cut) {
            // A cut that misses the board changes nothing; the screen stays usable.
            global.CanPressUI = true;
            return;
        }
        PlayCut(*cut);
        return;
    }
    if (auto* screen = Screen()) screen->HideTheSumArea();
    const make_ten::Numbers numbers = Numbers();
    const make_ten::ReleaseAction action = make_ten::ReleaseOf(selection_, numbers);
    if (action == make_ten::ReleaseAction::MakeTen || action == make_ten::ReleaseAction::Double) {
        // The outcome, including its random refill numbers, is fixed here before anything moves;
        // the animation only shows it. If nothing is resolved, the code falls through and the
        // selection is undone like any other failed one.
        auto move =
            make_ten::ResolveMove(numbers, selection_.cells, CrazyTimeRuns(),
                                  [this](int a, int b) { return engine().random().Range(a, b); });
        if (move) {
            // Emptied directly and not through ClearSelection, which would also unmark the tiles
            // the move is about to slide.
            selection_ = {};
            if (copies_) copies_->KeepMarks(0);
            PlayMove(*move);
            return;
        }
    }
    ClearSelection();
    global.CanPressUI = true;
}

// --- selection looks ---

void TenCtrlManager::ClearSelection() {
    // The selection is emptied first, and the old cells are kept just long enough to reset their
    // look.
    const std::vector<Cell> dropped = std::exchange(selection_.cells, {});
    play_screen::UnmarkChosen(copies_.get(), Board(), 0, dropped);
}

// --- a move played back ---

void TenCtrlManager::PlayMove(const make_ten::Move& resolved) {
    const ChessGrid* board = Board();
    // Tested before touches go off, because only BoardSettled turns them back on and it would not
    // be reached from here.
    if (!board || !copies_) return;
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    stored_.Begin(engine().prefs());
    // The argument belongs to the caller's stack and is gone before the slides end, so the
    // callback shares ownership of its own copy.
    auto move = std::make_shared<const make_ten::Move>(resolved);
    play_screen::PlaySlides(*copies_, *board, move->slides, MoveTime, make_ten::kSelectedScale,
                            _chessSprite, handover_, [this, move] { OnMerged(*move); });
}

void TenCtrlManager::OnMerged(const make_ten::Move& move) {
    engine::GameObject* target = Tile(move.target);
    if (!target) return;
    auto* screen = Screen();
    if (screen) screen->ClickMusic(1);
    target->SetLocalScale(engine::Vec3::One());
    // The merged tile gets its number before the settling starts, so the columns close over a
    // board that already holds the result.
    handover_.fill(*target, move.value);
    if (CommonUIManager* ui = Shell()) {
        auto& global = GM::Instance();
        // The round is updated first, because the praise check below asks whether Crazy Time is
        // about to happen.
        global.CrazyTimeRoundUpdate(GM::Mode::MakeTen, *ui, move.points);
        if (move.praise != make_ten::Praise::None &&
            !global.isCrazyTimeWillHappen(GM::Mode::MakeTen)) {
            // The screen needs no test of its own: Shell returns a manager only when the screen
            // exists.
            screen->ScoreMusic(static_cast<int>(move.path.size()));
        }
        ui->MovePoptips(*target, move.points, move.factor);
        ui->SaveScore(GM::ModeTenScore, GM::ModeTenBest, LeaderboardId(), move.points);
    }
    // Runs even without a play screen, since the board still has to close its gaps and unlock.
    RestChessAnimation(move.settle);
}

void TenCtrlManager::PlayCut(const make_ten::Cut& cut) {
    engine::GameObject* tile = Tile(cut.cell);
    if (!tile || !copies_) return;
    // The tool is put away as the cut begins, so the next press selects tiles again.
    GM::Instance().SelectTool = GM::ToolSelect::None;
    SetTouchEnabled(false);
    stored_.Begin(engine().prefs());
    // Copied for the same reason as in PlayMove: the callback outlives the cut passed in.
    auto settle = std::make_shared<const make_ten::Settle>(cut.settle);
    play_screen::PlayCutAway(
        *copies_, *tile, handover_, make_ten::kSelectedScale, make_ten::kCutShrink,
        Shell() ? Shell()->scene().OprationMusicManager : nullptr, [this, settle] {
            if (CommonUIManager* ui = Shell()) ui->CloseScciorWindow(GM::ModeTenSccior);
            RestChessAnimation(*settle);
        });
}

void TenCtrlManager::RestChessAnimation(const make_ten::Settle& resolved) {
    if (!copies_) return;
    // The board is passed as a function, so the playback can ask for the current grid instead of
    // holding a pointer across its delays.
    play_screen::PlaySettle<make_ten::Settle>(
        *this, "AddChess", *copies_, [this] { return Board(); }, resolved,
        {MoveTime, make_ten::kRefillDelay, make_ten::kRefillRise, MoveTime}, handover_,
        [this](const make_ten::Settle& settle) { BoardSettled(settle); });
}

void TenCtrlManager::BoardSettled(const make_ten::Settle& settle) {
    // Handled first, so a finished game skips the normal save, the unlocking and the hint timer.
    if (settle.gameOver) {
        EndGame();
        return;
    }
    const ChessGrid* board = Board();
    if (!board) return;
    CommonUIManager* ui = Shell();
    // Saved before the bracket closes on the next line, so the stored board and score belong to
    // the same finished move.
    play_screen::SaveSettledBoard(GM::Mode::MakeTen, *board, ui);
    stored_.End(engine().prefs());
    SetTouchEnabled(true);
    GM::Instance().CanPressUI = true;
    // Only remembers the cells; nothing pulses until the timer runs out and StartTipEffect
    // searches again.
    tipList = settle.tips;
    tip.Start();
    if (ui) GM::Instance().CrazyTimeShowCheck(GM::Mode::MakeTen, *ui, make_ten::kCrazyOfferDelay);
}

void TenCtrlManager::EndGame() {
    // The release that led here had restarted the timer, so without this the hint could come due
    // on a finished board.
    tip.Stop();
    const ChessGrid* board = Board();
    CommonUIManager* ui = Shell();
    if (!board || !ui) return;
    play_screen::EndBoardGame(GM::Mode::MakeTen, *board, *ui);
    stored_.End(engine().prefs());
}

// --- the hint ---

void TenCtrlManager::StartTipEffect() {
    // Must come before tipList is replaced, because the old list says which tiles have to return
    // to full size.
    StopTipEffect();
    tipList = make_ten::FindTip(Numbers());
    for (Cell c : tipList) {
        engine::GameObject* tile = Tile(c);
        if (!tile) continue;
        tipTweenList_.push_back(
            engine::ScaleTo(*tile, make_ten::kHintScale, make_ten::kHintHalfCycle)
                .SetEase(engine::Ease::Linear)
                .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo));
    }
}

void TenCtrlManager::StopTipEffect() {
    for (engine::Tween& pulse : tipTweenList_) pulse.Kill();
    // The list can be filled without any pulse running, as after BoardSettled, and then no tile's
    // scale is touched. Killing a tween leaves the tile at whatever size it had reached, hence the
    // reset.
    if (!tipTweenList_.empty()) {
        // The pulsed tiles come back to their size.
        for (Cell c : tipList) {
            if (engine::GameObject* tile = Tile(c)) tile->SetLocalScale(engine::Vec3::One());
        }
    }
    tipTweenList_.clear();
}

void TenCtrlManager::StopComboParticle() { play_screen::StopBoardSparkles(copies_.get(), Shell()); }
