/*
 * Refreshes a board in two tween phases: the tiles shrink to nothing, then one callback renumbers
 * them and starts the growth. The numbers change while the tiles are at zero scale, so the swap is
 * not seen.
 */
#include "play_screen/board_refresh.hpp"

#include "core/chess.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/common_ui_manager.hpp"

namespace play_screen {

namespace {

constexpr int kLastTile = kBoardColumns * kBoardRows - 1;

engine::GameObject* TileOf(const ChessGrid& board, int k) {
    // Tiles are numbered column by column: k = kBoardRows is the top tile of the second column.
    return board[k / kBoardRows][k % kBoardRows];
}

}  // namespace

void RefreshBoard(CommonUIManager& ui, const ChessGrid& board, const std::string& freashKey,
                  std::function<tools::Numbers(const tools::Numbers&)> shuffle,
                  std::function<void(engine::GameObject&)> look, std::function<void()> grown) {
    ui.SetDataChange(freashKey);
    // Everything is captured by value, because this runs from a tween's completion, after
    // RefreshBoard has returned.
    auto handOver = [board, shuffle, look, grown] {
        tools::Numbers numbers{};
        for (int k = 0; k <= kLastTile; ++k) {
            const Chess* chess = ChessOf(TileOf(board, k));
            // A missing tile still fills its slot, with 0, so the indices before and after the
            // shuffle match.
            numbers[k] = chess ? chess->RealNum : 0;
        }
        // All numbers are read before the first is overwritten, so the shuffle sees the whole old
        // board.
        const tools::Numbers after = shuffle(numbers);
        for (int k = 0; k <= kLastTile; ++k) {
            engine::GameObject* tile = TileOf(board, k);
            if (!tile) continue;
            if (Chess* chess = ChessOf(tile)) chess->RealNum = after[k];
            look(*tile);
            engine::Tween grow = engine::ScaleTo(*tile, 1.0f, kRefreshGrowTime);
            if (k == kLastTile) grow.OnComplete(grown);
        }
    };
    for (int k = 0; k <= kLastTile; ++k) {
        engine::GameObject* tile = TileOf(board, k);
        if (!tile) continue;
        engine::Tween shrink = engine::ScaleTo(*tile, 0.0f, kRefreshShrinkTime);
        if (k == kLastTile) shrink.OnComplete(handOver);
    }
}

}  // namespace play_screen
