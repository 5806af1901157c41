// The refresh on the Make Ten board: the numbers are reshuffled with a set
// summing to ten (or an equal pair of tens) moved to the front, and the game
// ends if the reshuffled board leaves no move.
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "modes/make_ten/make_ten_search.hpp"
#include "modes/make_ten/ten_ctrl_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "play_screen/board_refresh.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/tools/refresh_shuffle.hpp"

namespace {
using GM = GlobalManager;
}

void TenCtrlManager::Refresh() {
    const ChessGrid* board = Board();
    auto* screen = play_screen::TwoModeScreen::Instance();
    if (!board || !screen) return;
    StopTipEffect();
    tip.Stop();
    stored_.Begin(engine().prefs());
    play_screen::RefreshBoard(
        screen->Shell(), *board, GM::ModeTenFreash,
        [](const tools::Numbers& numbers) {
            const tools::Numbers shuffled = tools::Permute(numbers, CommonUIManager::RandomIndex());
            return make_ten::ToRow(make_ten::ApplyRefreshGuarantee(make_ten::FromRow(shuffled)));
        },
        [this](engine::GameObject& tile) { AssignSprite(tile); }, [this] { RefreshGrown(); });
}

void TenCtrlManager::RefreshGrown() {
    const ChessGrid* board = Board();
    if (!board) return;
    GM::Instance().SelectTool = GM::ToolSelect::None;
    if (IsOver()) {
        // A reshuffle can leave no move at all: the game ends here.
        EndGame();
        return;
    }
    GM::Instance().CanPressUI = true;
    SetTouchEnabled(true);
    Saving::SavingPanel(*board, GM::ModeTenfile);
    stored_.End(engine().prefs());
    tipList = make_ten::FindTip(Numbers());
    tip.Start();
}
