#pragma once
// The looks of the tiles a finger chooses on a board played back with copies
// (Make Ten's selection, 2N's chain): each chosen tile is marked with the
// pick sound, the newest alone sparkles, and tiles dropped from the path get
// their own look back. The running display is the shared screen's.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/board_value.hpp"
#include "core/chess_grid.hpp"
#include "play_screen/board_copies.hpp"

namespace engine {
class GameObject;
}

namespace play_screen {

// The index-th chosen tile: marked, and the pick sound.
void MarkChosen(BoardCopies* copies, engine::GameObject& tile, std::size_t index);

// The cells drop out of a path now `kept` long: the shrinks from there on
// stop and each tile is unmarked.
void UnmarkChosen(BoardCopies* copies, const ChessGrid* board, std::size_t kept,
                  const std::vector<board_value::Cell>& cells);

// What one drag event did to a path.
struct PathChange {
    int shown = 0;                           // what the running display shows
    std::optional<board_value::Cell> added;  // the tile appended
    std::vector<board_value::Cell> removed;  // the tiles dropped by going back
};

// Shows a drag's change of `path` (as it is after the change; `previousLast`
// its last cell before): the display shows `change.shown` beside `sprite`,
// an added tile takes over the sparkle and is marked, dropped tiles are
// unmarked.
void ShowPathChange(BoardCopies* copies, const ChessGrid* board,
                    const std::vector<board_value::Cell>& path, board_value::Cell previousLast,
                    const PathChange& change, const std::string& sprite);

}  // namespace play_screen
