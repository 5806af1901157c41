#pragma once
// A controller's view of the tiles its mode's board builder made: the grid
// once it is built, the tile of a cell, the cell under a finger, the numbers
// as a plain board and the tile look. `Init` is the builder, with a static
// `Instance`, `built()`, `ChessArray`, `Numbers()` and `AssignSprite`.
#include <optional>

#include "core/board_value.hpp"
#include "core/chess_grid.hpp"
#include "platform/engine/math.hpp"
#include "play_screen/board_playback.hpp"
#include "play_screen/board_touch.hpp"

namespace engine {
class GameObject;
}

namespace play_screen {

template <class Init>
class BuiltBoard {
  protected:
    // The builder's tiles, or nullptr before it has made them.
    static const ChessGrid* BuiltTiles() {
        const Init* init = Init::Instance;
        return init && init->built() ? &init->ChessArray : nullptr;
    }
    static engine::GameObject* Tile(board_value::Cell c) {
        const ChessGrid* board = BuiltTiles();
        return board ? TileAt(*board, c) : nullptr;
    }
    static std::optional<board_value::Cell> CellAt(engine::Vec3 world) {
        const ChessGrid* board = BuiltTiles();
        const auto cell = board ? CellUnder(*board, world) : std::nullopt;
        if (!cell) return std::nullopt;
        return board_value::Cell{cell->i, cell->j};
    }
    static board_value::Numbers Numbers() {
        const Init* init = Init::Instance;
        return init ? init->Numbers() : board_value::Numbers{};
    }
    static void AssignSprite(engine::GameObject& tile) {
        if (Init* init = Init::Instance) init->AssignSprite(tile);
    }
};

}  // namespace play_screen
