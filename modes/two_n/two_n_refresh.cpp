// The refresh on the 2N board: the numbers are reshuffled with the first
// equal pair moved to the two top cells of the first column, and the game
// ends if the reshuffled board leaves no move.
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "modes/two_n/two_n_ctrl_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "play_screen/board_refresh.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/tools/refresh_shuffle.hpp"

namespace {
using GM = GlobalManager;
}

void TwoNCtrlManager::Refresh() {
    const ChessGrid* board = Board();
    auto* screen = play_screen::TwoModeScreen::Instance();
    if (!board || !screen) return;
    stored_.Begin(engine().prefs());
    play_screen::RefreshBoard(
        screen->Shell(), *board, GM::ModeTwonFreash,
        [](const tools::Numbers& numbers) {
            tools::Numbers shuffled = tools::Permute(numbers, CommonUIManager::RandomIndex());
            if (const auto pair = tools::FirstEqualPair(shuffled)) {
                tools::MoveToFront(shuffled, {pair->first, pair->second});
            }
            return shuffled;
        },
        [this](engine::GameObject& tile) { AssignSprite(tile); }, [this] { RefreshGrown(); });
}

void TwoNCtrlManager::RefreshGrown() {
    const ChessGrid* board = Board();
    if (!board) return;
    GM::Instance().SelectTool = GM::ToolSelect::None;
    if (IsOver()) {
        // Without any equal numbers the reshuffle leaves no move: the game ends here.
        EndGame();
        return;
    }
    GM::Instance().CanPressUI = true;
    SetTouchEnabled(true);
    Saving::SavingPanel(*board, GM::ModeTwoNfile);
    stored_.End(engine().prefs());
}
