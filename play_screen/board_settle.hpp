#pragma once
// The end of a move on a board played back with copies (Make Ten, 2N): the
// columns close, new tiles drop in, and the settled board is saved for the
// player or ends the game.
#include <functional>
#include <memory>
#include <string>

#include "core/chess_grid.hpp"
#include "core/global_manager.hpp"
#include "platform/engine/component.hpp"
#include "play_screen/board_copies.hpp"
#include "play_screen/board_playback.hpp"

class CommonUIManager;

namespace play_screen {

// How long the steps of a settle take, in seconds.
struct SettleTimes {
    float fall = 0.0f;         // every fall
    float refillDelay = 0.0f;  // from the falls' start to the new tiles
    float rise = 0.0f;         // new tiles start this far above their column's top cell
    float drop = 0.0f;         // a new tile dropping in
};

// The falls at once and, `times.refillDelay` later (a call of `owner` named
// `callName`), the refills; once the last new tile has landed every tile is
// back to full size and `settled` runs. The board is asked for again when
// the refills start and when they end. `copies` and `handover` belong to
// `owner`, whose pending calls end with it.
template <class Settle>
void PlaySettle(engine::Component& owner, const std::string& callName, BoardCopies& copies,
                std::function<const ChessGrid*()> board, const Settle& resolved, SettleTimes times,
                const CellHandover& handover, std::function<void(const Settle&)> settled) {
    const ChessGrid* now = board();
    if (!now) return;
    auto settle = std::make_shared<const Settle>(resolved);
    PlayFalls(copies, *now, *settle, times.fall, handover);
    owner.Invoke(callName, times.refillDelay, [&copies, &handover, board, settle, times, settled] {
        const ChessGrid* later = board();
        if (!later) return;
        PlayRefills(copies, *later, *settle, times.rise, times.drop, handover,
                    [board, settle, settled] {
                        if (const ChessGrid* b = board()) ResetAllScales(*b);
                        settled(*settle);
                    });
    });
}

// A settled board the game goes on with: the board file and the stored
// numbers of `mode` are written.
void SaveSettledBoard(GlobalManager::Mode mode, const ChessGrid& board, CommonUIManager* ui);

// No move is left: the shell's game over for `mode` and the closing animation.
void EndBoardGame(GlobalManager::Mode mode, const ChessGrid& board, CommonUIManager& ui);

// Breaks and panels stop the chosen tiles' sparkles and the floating points.
void StopBoardSparkles(BoardCopies* copies, CommonUIManager* ui);

}  // namespace play_screen
