/*
 * Turns a mode into its storage keys and uses them to save a settled board or to end the game. A
 * mode without keys is left alone: nothing is saved and no game over is shown.
 */
#include "play_screen/board_settle.hpp"

#include "core/pool.hpp"
#include "core/saving.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/stored_score.hpp"

namespace play_screen {

void SaveSettledBoard(GlobalManager::Mode mode, const ChessGrid& board, CommonUIManager* ui) {
    const GlobalManager::ModeKeys* keys = GlobalManager::KeysOf(mode);
    if (!keys) return;
    Saving::SavingPanel(board, keys->File);
    if (ui) ui->SaveNumber(board, keys->Number);
}

void EndBoardGame(GlobalManager::Mode mode, const ChessGrid& board, CommonUIManager& ui) {
    const GlobalManager::ModeKeys* keys = GlobalManager::KeysOf(mode);
    if (!keys) return;
    ui.GameOver(keys->Init, keys->Number, keys->Score, keys->Best, board, LeaderboardIdOf(mode));
    ui.OverAnimation(board);
}

// The two halves are independent: either pointer may be null, and the other side's effects are
// still recycled.
void StopBoardSparkles(BoardCopies* copies, CommonUIManager* ui) {
    if (copies) copies->RecycleSparkles();
    if (ui) {
        if (Pool* pool = ui->poptipPool()) pool->Recycle();
    }
}

}  // namespace play_screen
