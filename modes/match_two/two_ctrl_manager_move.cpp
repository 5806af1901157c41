// Match Two's controller, second half: a resolved move played back as
// animation (flight, doubling and points, the column closing, the new tile,
// then game over or the save), the scissors cut, and the pooled copies.
#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/saving.hpp"
#include "modes/match_two/engine_draw.hpp"
#include "modes/match_two/two_ctrl_manager.hpp"
#include "modes/match_two/two_init_manager.hpp"
#include "modes/match_two/two_ui_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "presentation/sound_setting.hpp"

namespace match_two {

namespace {

using GM = GlobalManager;

// Flying and falling copies are drawn in front of the board's tiles.
constexpr float kCopyInFront = 0.5f;

// Only z changes, so a tile at z 0 gets its copy at z -0.5 and a flight still ends exactly over
// its cell in x and y.
engine::Vec3 InFront(engine::Vec3 at) { return {at.x, at.y, at.z - kCopyInFront}; }

}  // namespace

// ------------------------------------------------------------------ copies

void TwoCtrlManager::CloneAttributes(engine::GameObject& clone, const engine::GameObject& cloned) {
    // The lookups are handed a mutable pointer here, so the const is cast away; the source is only
    // read below.
    auto* from = const_cast<engine::GameObject*>(&cloned);
    Chess* target = ChessOf(&clone);
    const Chess* source = ChessOf(from);
    // The record and the text are copied independently, and a missing half is skipped. The picture
    // is not copied, so the helpers below call AssignSpriteByNumber after this.
    if (target && source) {
        target->RealNum = source->RealNum;
        target->ShowNum = source->ShowNum;
        target->SpriteNumber = source->SpriteNumber;
    }
    engine::TextMesh* to = NumberTextOf(&clone);
    const engine::TextMesh* text = NumberTextOf(from);
    if (to && text) {
        to->fontSize = text->fontSize;
        to->text = text->text;
    }
}

// Replaces a tile on screen with a pooled copy that is free to move. It returns nullptr before
// touching the tile when there is no pool or no copy, so after a failure the tile is still visible
// with its numbers, and the caller has to finish the move without a flight.
engine::GameObject* TwoCtrlManager::CloneChess(engine::GameObject& tile) {
    if (!_chessPool) return nullptr;
    engine::GameObject* copy = _chessPool->GetObjectFromPool(InFront(tile.position()));
    if (!copy) return nullptr;
    CloneAttributes(*copy, tile);
    copy->SetLocalScale(_scaleUp);
    // The cell keeps its numbers while its copy moves; only its look goes.
    tile.SetActive(false);
    if (TwoInitManager* init = TwoInitManager::Instance) init->AssignSpriteByNumber(*copy);
    return copy;
}

// The reverse of CloneChess, run when a copy lands: the cell takes over the copy's numbers and is
// shown again. The numbers must be read before the copy goes back to the pool, where it can be
// handed out for another tile.
void TwoCtrlManager::CloneObjectToActive(engine::GameObject& clone, engine::GameObject& tile) {
    CloneAttributes(tile, clone);
    tile.SetLocalScale(_scaleUp);
    tile.SetActive(true);
    if (TwoInitManager* init = TwoInitManager::Instance) init->AssignSpriteByNumber(tile);
    clone.SetLocalScale(_scaleUp);
    if (_chessPool) _chessPool->RecycleByObject(&clone);
}

// ------------------------------------------------------------------ the merge

void TwoCtrlManager::MoveObjectToSum(const MergeMove& move) {
    engine::GameObject* first = Tile(move.choice.first);
    engine::GameObject* target = Tile(move.choice.target);
    // Even a move that cannot be played has to go through MoveSettled, because that is where input
    // is handed back.
    if (!first || !target) {
        MoveSettled();
        return;
    }
    // A shrink still running on this tile would go on changing the scale that the next line sets.
    StopShrink(move.choice.first);
    first->SetLocalScale(_scaleUp);
    engine::GameObject* copy = CloneChess(*first);
    // The target's number has not been changed yet, so settling here saves the board as it was
    // before the merge.
    if (!copy) {
        spdlog::error("Match Two: no tile copy for the merge");
        CloneAttributes(*first, *first);
        first->SetActive(true);
        MoveSettled();
        return;
    }
    copy->SetLocalScale(_scaleDown);
    if (TwoUIManager* ui = TwoUIManager::Instance) ui->ClickMusic(1);
    // The target keeps its old number until the copy arrives. The move is captured by value, since
    // the caller's object may be gone when the flight ends.
    engine::MoveTo(*copy, InFront(target->position()), kFlight)
        .OnComplete(
            engine::WhileAlive(*this, [this, move, copy] { MoveForSumComplete(move, *copy); }));
}

// Second step of a merge, run when the copy reaches the target. The copy is given back, the target
// takes the merged number, and points are booked. The first cell stays hidden with its old number
// until FillChess closes its column.
void TwoCtrlManager::MoveForSumComplete(const MergeMove& move, engine::GameObject& copy) {
    engine::GameObject* target = Tile(move.choice.target);
    copy.SetLocalScale(_scaleUp);
    if (_chessPool) _chessPool->RecycleByObject(&copy);
    if (!target) {
        MoveSettled();
        return;
    }
    // Setting RealNum is enough, as AssignSpriteByNumber derives the rest of the tile's look from
    // it.
    if (Chess* chess = ChessOf(target)) chess->RealNum = move.merged;
    target->SetLocalScale(_scaleUp);
    if (TwoInitManager* init = TwoInitManager::Instance) init->AssignSpriteByNumber(*target);
    auto& global = GM::Instance();
    // Scoring needs the play screen, but the fill after it does not, so the column closes even
    // without one. The Crazy Time check comes after the round update, which is given this move's
    // points.
    if (TwoUIManager* ui = TwoUIManager::Instance) {
        ui->MovePoptips(*target, move.points, move.factor);
        ui->SaveScore(GM::ModeTwoScore, GM::ModeTwoBest, TwoUIManager::LeaderboardId(),
                      move.points);
        global.CrazyTimeRoundUpdate(GM::Mode::MatchTwo, *ui, move.points);
        // A due Crazy Time offer takes the place of the praise.
        if (!global.isCrazyTimeWillHappen(GM::Mode::MatchTwo)) ui->ScoreMusic(move.points);
    }
    FillChess(move.fill, move.over);
}

// ------------------------------------------------------------------ the cut

void TwoCtrlManager::Cut(Cell cell) {
    engine::GameObject* tile = Tile(cell);
    if (!tile) return;
    const std::optional<CutMove> move =
        ResolveCut(BoardNumbers(), cell, AnnouncedNumber(), EngineDraw(engine()));
    // Up to here nothing has changed: a cut that does not resolve leaves the selected tool, the
    // input and the stored values as they were.
    if (!move) return;
    auto& global = GM::Instance();
    global.SelectTool = GM::ToolSelect::None;
    global.CanPressUI = false;
    SetTouchEnabled(false);
    moveRunning_ = true;
    // Opens the stored move that Landed or MoveSettled ends, so the closing of the scissors window
    // and the board save both fall inside it.
    stored_.Begin(engine().prefs());
    engine::GameObject* copy = CloneChess(*tile);
    const CutMove cut = *move;
    // One ending serves both paths below, with or without a copy to shrink; the null check on the
    // copy is for the second.
    auto afterShrink = engine::WhileAlive(*this, [this, cut, copy] {
        if (copy) {
            copy->SetLocalScale(_scaleUp);
            if (_chessPool) _chessPool->RecycleByObject(copy);
        }
        if (TwoUIManager* ui = TwoUIManager::Instance) ui->CloseScciorWindow(GM::ModeTwoSccior);
        FillChess(cut.fill, cut.over);
    });
    // With nothing to animate the ending runs at once. Simply returning would leave input switched
    // off and the stored move open.
    if (!copy) {
        afterShrink();
        return;
    }
    engine::ScaleTo(*copy, 0.0f, kCutShrink)
        .OnStart(engine::WhileAlive(*this,
                                    [] {
                                        if (TwoUIManager* ui = TwoUIManager::Instance) {
                                            presentation::PlayClip(ui->scene().OprationMusicManager,
                                                                   "Audio/putoff");
                                        }
                                    }))
        .OnComplete(afterShrink);
}

// ------------------------------------------------------------------ the column closing

void TwoCtrlManager::FillChess(const Fill& fill, bool over) {
    fill_ = fill;
    fillEndsGame_ = over;
    // One landing for each fall plus one for the new tile, so three falls give 4. The count must
    // be set before the loop, because a fall that fails calls Landed straight away.
    landingsDue_ = static_cast<int>(fill.falls.size()) + 1;
    for (const Fall& fall : fill.falls) {
        engine::GameObject* from = Tile(fall.from);
        engine::GameObject* to = Tile(fall.to);
        engine::GameObject* copy = from ? CloneChess(*from) : nullptr;
        // A failed fall still counts as landed; otherwise the count would never reach zero and the
        // move would never finish.
        if (!copy || !to) {
            spdlog::error("Match Two: a falling tile is missing");
            Landed();
            continue;
        }
        // A cell is written only when a copy lands on it, after this loop has taken its copies.
        // That lets one cell be the source of one fall and the target of another.
        engine::MoveTo(*copy, InFront(to->position()), kFall)
            .OnComplete(engine::WhileAlive(*this, [this, copy, to] {
                CloneObjectToActive(*copy, *to);
                Landed();
            }));
    }
    CreateNewChessToMove(fill);
}

void TwoCtrlManager::CreateNewChessToMove(const Fill& fill) {
    // Row 0 is the top of the column, the cell the falls leave free.
    engine::GameObject* top = Tile({fill.column, 0});
    TwoUIManager* ui = TwoUIManager::Instance;
    // The shown number is taken: the screen announces the next one.
    if (ui) ui->ShowNextNumber(fill.nextNumber);
    engine::GameObject* copy = nullptr;
    if (top && _chessPool) {
        const engine::Vec3 at = top->position();
        copy = _chessPool->GetObjectFromPool({at.x, at.y + kNewTileRise, at.z - kCopyInFront});
    }
    if (!copy) {
        spdlog::error("Match Two: no tile copy for the new tile");
        // Without a copy the number goes straight into the top tile, so the board still ends up as
        // resolved, just without the drop.
        if (top) {
            if (Chess* chess = ChessOf(top)) chess->RealNum = fill.newNumber;
            top->SetActive(true);
            if (TwoInitManager* init = TwoInitManager::Instance) init->AssignSpriteByNumber(*top);
        }
        Landed();
        return;
    }
    copy->SetLocalScale(_scaleUp);
    if (Chess* chess = ChessOf(copy)) chess->RealNum = fill.newNumber;
    if (TwoInitManager* init = TwoInitManager::Instance) init->AssignSpriteByNumber(*copy);
    // The copy was placed at the cell's x, so only y has to move.
    engine::MoveYTo(*copy, top->position().y, kNewTileDrop)
        .OnComplete(engine::WhileAlive(*this, [this, copy, top] {
            CloneObjectToActive(*copy, *top);
            Landed();
        }));
}

// Counts the landings of one fill and finishes the move on the last. Earlier calls return at once,
// so the code below sees a column in which all tiles are in place.
void TwoCtrlManager::Landed() {
    if (--landingsDue_ > 0) return;
    TwoInitManager* init = TwoInitManager::Instance;
    TwoUIManager* ui = TwoUIManager::Instance;
    // A difference is logged and not corrected; a save after this uses the numbers the tiles hold.
    if (fill_ && init && init->BoardNumbers() != fill_->after) {
        spdlog::error("Match Two: the board after the move differs from the resolved one");
    }
    fill_.reset();
    // Game over needs both the builder and the play screen; if either is absent the move settles
    // like an ordinary one. This branch ends the stored move but, unlike MoveSettled, does not
    // itself switch input back on.
    if (fillEndsGame_ && init && ui) {
        ui->GameOver(GM::ModeTwoInit, GM::ModeTwoNumber, GM::ModeTwoScore, GM::ModeTwoBest,
                     init->ChessArray, TwoUIManager::LeaderboardId());
        ui->OverAnimation(init->ChessArray);
        moveRunning_ = false;
        stored_.End(engine().prefs());
    } else {
        MoveSettled();
    }
    if (ui) GM::Instance().CrazyTimeShowCheck(GM::Mode::MatchTwo, *ui, kCrazyOfferDelay);
}

// Common end of a move that leaves the game running, including moves that could not be animated.
// The board and the next number are saved before the stored move is ended, and input returns only
// after that, so a new move cannot start on an unsaved board.
void TwoCtrlManager::MoveSettled() {
    moveRunning_ = false;
    if (TwoInitManager* init = TwoInitManager::Instance) {
        Saving::SavingPanel(init->ChessArray, GM::ModeTwofile);
        if (TwoUIManager* ui = TwoUIManager::Instance) {
            ui->SaveNumber(init->ChessArray, GM::ModeTwoNumber);
        }
    }
    stored_.End(engine().prefs());
    GM::Instance().CanPressUI = true;
    SetTouchEnabled(true);
    tracker_.Cancel();
}

}  // namespace match_two
