// The refresh on the 2N board: every tile shrinks, the numbers are
// reshuffled with the first equal pair moved to the two top cells of the
// first column, the tiles grow back, and the game ends if no move is left.
#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "modes/two_n/two_n_ctrl_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/tools/refresh_guarantee.hpp"
#include "play_screen/tools/refresh_shuffle.hpp"

namespace {

using GM = GlobalManager;

constexpr float kShrinkTime = 0.2f;
constexpr float kGrowTime = 0.2f;
constexpr int kLastTile = kBoardColumns * kBoardRows - 1;

CommonUIManager* Shell() {
    auto* screen = play_screen::TwoModeScreen::Instance();
    return screen ? &screen->Shell() : nullptr;
}

}  // namespace

void TwoNCtrlManager::Refresh() {
    const ChessGrid* board = Board();
    CommonUIManager* ui = Shell();
    if (!board || !ui) return;
    ui->SetDataChange(GM::ModeTwonFreash);
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if (engine::GameObject* tile = (*board)[i][j])
                ModeTwoNFreash(*tile, i * kBoardRows + j);
        }
    }
}

void TwoNCtrlManager::ModeTwoNFreash(engine::GameObject& tile, int count) {
    engine::Tween shrink = engine::ScaleTo(tile, 0.0f, kShrinkTime);
    if (count == kLastTile) shrink.OnComplete([this] { Reshuffle(); });
}

void TwoNCtrlManager::Reshuffle() {
    const ChessGrid* board = Board();
    if (!board) return;
    std::vector<engine::GameObject*> rowList;
    tools::CopyRowData(rowList, *board);
    if (rowList.size() != static_cast<std::size_t>(tools::kCells)) return;
    tools::Numbers before{};
    for (int k = 0; k < tools::kCells; ++k) {
        const Chess* chess = ChessOf(rowList[k]);
        before[k] = chess ? chess->RealNum : 0;
    }
    tools::Numbers after = tools::Permute(before, CommonUIManager::RandomIndex());
    if (const auto pair = tools::FirstEqualPair(after)) {
        tools::MoveToFront(after, {pair->first, pair->second});
    }
    for (int k = 0; k < tools::kCells; ++k) {
        if (Chess* chess = ChessOf(rowList[k])) chess->RealNum = after[k];
        AssignSprite(*rowList[k]);
        ScaleToModeTwoN(*rowList[k], k);
    }
}

void TwoNCtrlManager::ScaleToModeTwoN(engine::GameObject& tile, int count) {
    engine::Tween grow = engine::ScaleTo(tile, 1.0f, kGrowTime);
    if (count == kLastTile) grow.OnComplete([this] { RefreshGrown(); });
}

void TwoNCtrlManager::RefreshGrown() {
    const ChessGrid* board = Board();
    if (!board) return;
    auto& global = GM::Instance();
    global.SelectTool = GM::ToolSelect::None;
    if (IsOver()) {
        // Without any equal numbers the reshuffle leaves no move: the game ends here.
        EndGame();
        return;
    }
    global.CanPressUI = true;
    SetTouchEnabled(true);
    Saving::SavingPanel(*board, GM::ModeTwoNfile);
}
