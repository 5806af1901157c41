/*
 * Turns one change of a dragged path into looks and sound. ShowPathChange updates the running
 * display first, then marks an added tile or unmarks dropped ones through BoardCopies; without
 * copies the marks are skipped.
 */
#include "play_screen/path_marks.hpp"

#include "platform/engine/game_object.hpp"
#include "play_screen/board_playback.hpp"
#include "play_screen/two_mode_screen.hpp"

namespace play_screen {

namespace {

engine::GameObject* TileOf(const ChessGrid* board, board_value::Cell c) {
    return board ? TileAt(*board, c) : nullptr;
}

}  // namespace

void MarkChosen(BoardCopies* copies, engine::GameObject& tile, std::size_t index) {
    if (copies) copies->Mark(tile, index);
    // The pick sound does not depend on copies, so it plays even when nothing can be marked.
    if (auto* screen = TwoModeScreen::Instance()) screen->ClickMusic(0);
}

void UnmarkChosen(BoardCopies* copies, const ChessGrid* board, std::size_t kept,
                  const std::vector<board_value::Cell>& cells) {
    if (!copies) return;
    copies->KeepMarks(kept);
    for (board_value::Cell c : cells) {
        if (engine::GameObject* tile = TileOf(board, c)) copies->Unmark(*tile);
    }
}

void ShowPathChange(BoardCopies* copies, const ChessGrid* board,
                    const std::vector<board_value::Cell>& path, board_value::Cell previousLast,
                    const PathChange& change, const std::string& sprite) {
    if (auto* screen = TwoModeScreen::Instance()) screen->ShowSumArea(change.shown, sprite);
    if (change.added) {
        // Only the newest tile sparkles.
        if (engine::GameObject* last = TileOf(board, previousLast); last && copies) {
            // The sparkle leaves the previous last tile before the new one is marked.
            copies->RecycleSparkleAt(last->position());
        }
        if (engine::GameObject* tile = TileOf(board, *change.added)) {
            // The path already holds the added tile: with three cells its index is 2.
            MarkChosen(copies, *tile, path.size() - 1);
        }
    }
    if (!change.removed.empty()) UnmarkChosen(copies, board, path.size(), change.removed);
}

}  // namespace play_screen
