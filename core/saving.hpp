#pragma once
// Board files: one JSON file per mode in the data folder, written from the
// 25 tiles and read back into them.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/chess_grid.hpp"
#include "core/chess_save.hpp"

class Saving {
  public:
    // Replaces the file `name` in the data folder atomically (temporary file,
    // flush, rename). False (logged) on failure; the old file then stays.
    static bool Save(const std::string& name, std::string_view bytes);
    // The whole file `name`; std::invalid_argument carrying the reason when
    // it cannot be read.
    static std::string Load(const std::string& name);
    // Drops the game's own copy of the board `name`, so that a file written
    // from outside (a prepared position) is what the next restore reads.
    static void ForgetBoardCopy(const std::string& name);

    // The 25 cells in file order (entry i * 5 + j is tile [i, j]).
    static std::vector<ChessSave> BoardToSaves(const ChessGrid& chessArray, bool mergeSeven);
    // Writes the board to `name`; false (logged) when the write failed. The
    // file follows the store's commit (of a move that saves more than once,
    // only the last board), and its data is flushed to the disk unless it is
    // the deal of a new game.
    static bool SavingPanel(const ChessGrid& chessArray, const std::string& name);
    // Fills RealNum and SpriteNumber of every tile from the file. The file is
    // checked whole first (readable, JSON, 25 entries, decimal numbers): on
    // any fault nothing is changed, `error` gets the reason and false is
    // returned. `sprite` is not used: the caller refreshes the looks.
    static bool LoadingPanel(const std::string& name, ChessGrid& chessArray,
                             const std::vector<std::string>& sprite, std::string* error = nullptr);
    // The cells of the board saved as `name`: the file's, checked whole and
    // against what the mode can reach; or, when the file is unusable or still
    // shows the board from before the last committed move, the copy stored
    // with the game's values (the file is then repaired; a broken one is set
    // aside first). False with `error` when neither can be used; fileBroken
    // tells whether a file was there and unusable.
    static bool ReadBoardCells(const std::string& name, std::vector<ChessSave>& cells,
                               std::string& error, bool* fileBroken);
    // The cells of board-file text (JSON, 25 entries, decimal numbers);
    // false and `error` set on a fault.
    static bool ParseBoard(std::string_view text, std::vector<ChessSave>& cells,
                           std::string& error);

    // Restores the board when the saved-board key `initKey` is 1. When the
    // file is missing or unusable: logs why, moves a broken file aside
    // ("<name>.corrupt-YYYYMMDD-HHMMSS"), stores 0 under the key and answers
    // false, so the mode starts a fresh game.
    static bool RestoreBoard(const std::string& initKey, const std::string& name,
                             ChessGrid& chessArray);
};
