#include "core/saving.hpp"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/json_helper.hpp"
#include "core/mode_table.hpp"
#include "core/stored_settings.hpp"
#include "core/ui_utility.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"

namespace {

constexpr std::size_t kCells = static_cast<std::size_t>(kBoardColumns * kBoardRows);
// A board file is about 2 KB; anything far larger is not one.
constexpr std::size_t kBoardFileCap = 64 * 1024;

// The stored copy of the last saved board (compact JSON) and the digest of
// the copy before it. The copy is committed with the move's values; the file
// follows it, so a file that still shows the board before is repaired.
std::string CopyKey(const std::string& name) { return name + ".cells"; }
std::string BeforeKey(const std::string& name) { return name + ".before"; }

// FNV-1a, 64 bits, as hex: stable across runs and builds.
std::string Digest(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The mode whose board file is `name`, or nullptr.
const mode_table::ModeEntry* ModeOfFile(const std::string& name) {
    for (const mode_table::ModeEntry& entry : mode_table::kModes) {
        if (name == entry.keys.File) return &entry;
    }
    return nullptr;
}

// Whether every cell holds what a game of the mode can reach; else `error`.
bool CellsReachable(const std::vector<ChessSave>& cells, const mode_table::ModeEntry* entry,
                    std::string& error) {
    const int top = entry ? entry->topCell : 1 << 30;
    const bool holes = entry ? entry->emptyCells : true;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const std::string& number = cells[k].ChessNumber;
        if (number.empty()) {
            if (holes) continue;
            error = "cell " + std::to_string(k) + " is empty, and this mode's boards are full";
            return false;
        }
        const auto value = UIUtility::ParseInteger(number);
        if (!value || *value < 1 || *value > top) {
            error = "cell " + std::to_string(k) + " holds " + number +
                    ", which no game of this mode reaches (1 to " + std::to_string(top) + ")";
            return false;
        }
    }
    return true;
}
constexpr int kMergeSevenTopPicture = mode_table::kTextOnlyFrom;  // pictures only below this number

std::optional<std::filesystem::path> PathOf(const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        spdlog::error("board file '{}': no engine, so no data folder", name);
        return std::nullopt;
    }
    return e->dataFolder().Path(name);
}

// Whether board files are flushed to the disk (see DataFolder::flushed).
bool Flushed() {
    engine::Engine* e = engine::Engine::Current();
    return !e || e->dataFolder().flushed();
}

// Whether `name` is being saved for a game not yet stored as running: the
// deal of a new game, which holds no move of the player's. Its file is not
// flushed: the stored copy of the same board is committed with it and
// repairs the file, and should a power cut take both, the game is dealt
// again. The first move's board is flushed as every move's is.
bool IsDeal(const std::string& name) {
    const mode_table::ModeEntry* entry = ModeOfFile(name);
    return entry && StoredSettings().GetInt(entry->keys.Init) != 1;
}

// Whether the mode being played tells its tiles by text (Merge Seven).
bool IsMergeSeven() {
    const mode_table::ModeEntry* entry = mode_table::Selected();
    return entry && entry->tilesByText;
}

// Whether a tile holds a number. Merge Seven tells by its text, the other
// modes by RealNum (a tile whose number has no picture is still a tile).
bool HoldsNumber(engine::GameObject* tile, const Chess& chess, bool mergeSeven) {
    if (mergeSeven) {
        const engine::TextMesh* text = NumberTextOf(tile);
        return text != nullptr && !text->text.empty();
    }
    return chess.RealNum != 0;
}

}  // namespace

bool Saving::Save(const std::string& name, std::string_view bytes) {
    const auto path = PathOf(name);
    if (!path) return false;
    return engine::WriteFileAtomically(*path, bytes, true, Flushed());
}

void Saving::ForgetBoardCopy(const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    e->prefs().DeleteKey(CopyKey(name));
    e->prefs().DeleteKey(BeforeKey(name));
}

std::string Saving::Load(const std::string& name) {
    const auto path = PathOf(name);
    if (!path) throw std::invalid_argument("'" + name + "' is not a usable board file name");
    engine::FileRead read = engine::ReadRegularFile(*path, kBoardFileCap);
    switch (read.status) {
        case engine::ReadStatus::Ok:
            return std::move(read.contents);
        case engine::ReadStatus::Missing:
            throw std::invalid_argument("board file '" + name + "' does not exist");
        default:
            throw std::invalid_argument("board file '" + name + "' cannot be read: " + read.reason);
    }
}

std::vector<ChessSave> Saving::BoardToSaves(const ChessGrid& chessArray, bool mergeSeven) {
    std::vector<ChessSave> saves(kCells);
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            ChessSave& cell = saves[static_cast<std::size_t>(i * kBoardRows + j)];
            engine::GameObject* tile = chessArray[i][j];
            const Chess* chess = ChessOf(tile);
            if (!chess || !HoldsNumber(tile, *chess, mergeSeven)) continue;
            cell.ChessNumber = std::to_string(chess->RealNum);
            cell.chessSpriteNum =
                mergeSeven && chess->RealNum >= kMergeSevenTopPicture ? 0 : chess->SpriteNumber;
        }
    }
    return saves;
}

bool Saving::SavingPanel(const ChessGrid& chessArray, const std::string& name) {
    const std::vector<ChessSave> cells = BoardToSaves(chessArray, IsMergeSeven());
    const auto path = PathOf(name);
    if (!path) {
        spdlog::error("board file '{}' could not be written; play goes on", name);
        return false;
    }
    engine::SettingsStore& prefs = StoredSettings();
    const std::string compact = JsonHelper::ToJson(cells);
    if (prefs.GetString(CopyKey(name)) != compact) {
        // What the file shows until the new board replaces it: its own board,
        // or the last copy when it cannot be read.
        std::string before = prefs.GetString(CopyKey(name));
        try {
            std::vector<ChessSave> onDisk;
            std::string ignored;
            if (ParseBoard(Load(name), onDisk, ignored)) before = JsonHelper::ToJson(onDisk);
        } catch (const std::invalid_argument&) {
        }
        prefs.SetString(BeforeKey(name), Digest(before));
        prefs.SetString(CopyKey(name), compact);
    }
    // Outside a move the values written so far are committed now; inside one
    // the file waits for the move's commit, so it is never ahead of it. A
    // move that saves more than once (a blast, then the settled board) writes
    // only its last board: an earlier one reaching the file after the commit
    // would be neither the committed board nor the one before it.
    prefs.Commit();
    auto written = std::make_shared<bool>(true);
    prefs.AfterCommit(
        "board file " + name, [written, file = *path, name, text = JsonHelper::ToJson(cells, true),
                               flush = Flushed() && !IsDeal(name)] {
            // The stored copy restores the board should the rename not reach the
            // disk, so the folder is not flushed.
            *written = engine::WriteFileAtomically(file, text, false, flush);
            if (!*written)
                spdlog::error("board file '{}' could not be written; play goes on", name);
        });
    return *written;
}

bool Saving::ParseBoard(std::string_view text, std::vector<ChessSave>& cells, std::string& error) {
    try {
        cells = JsonHelper::FromJson<ChessSave>(text);
    } catch (const std::exception& e) {
        error = std::string("not a board file: ") + e.what();
        return false;
    }
    if (cells.size() != kCells) {
        error = "it holds " + std::to_string(cells.size()) + " cells instead of 25";
        return false;
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const std::string& number = cells[k].ChessNumber;
        if (number.empty()) continue;
        const auto value = UIUtility::ParseInteger(number);
        if (!value || *value < INT32_MIN || *value > INT32_MAX) {
            error = "cell " + std::to_string(k) + " has the number '" + number +
                    "', which is not a decimal number";
            return false;
        }
    }
    return true;
}

bool Saving::ReadBoardCells(const std::string& name, std::vector<ChessSave>& cells,
                            std::string& error, bool* fileBroken) {
    const mode_table::ModeEntry* entry = ModeOfFile(name);
    std::optional<std::vector<ChessSave>> fromFile;
    bool fileExists = false;
    try {
        const std::string text = Load(name);
        fileExists = true;
        std::vector<ChessSave> parsed;
        if (ParseBoard(text, parsed, error) && CellsReachable(parsed, entry, error)) {
            fromFile = std::move(parsed);
        }
    } catch (const std::invalid_argument& e) {
        error = e.what();
        if (const auto path = PathOf(name)) fileExists = engine::PathExists(*path);
    }
    if (fileBroken) *fileBroken = fileExists && !fromFile;

    engine::SettingsStore& prefs = StoredSettings();
    const std::string copy = prefs.GetString(CopyKey(name));
    std::vector<ChessSave> copied;
    std::string copyError;
    const bool haveCopy = !copy.empty() && ParseBoard(copy, copied, copyError) &&
                          CellsReachable(copied, entry, copyError);
    if (!haveCopy || (fromFile && *fromFile == copied)) {
        if (!fromFile) return false;
        cells = std::move(*fromFile);
        return true;
    }
    const bool older =
        fromFile && Digest(JsonHelper::ToJson(*fromFile)) == prefs.GetString(BeforeKey(name));
    if (fromFile && !older) {
        // Written by something other than the game (a prepared position).
        spdlog::info("board file '{}' is not the game's last save; it is used as it is", name);
        cells = std::move(*fromFile);
        return true;
    }
    spdlog::warn("board file '{}' {}; restored the board saved with the game's values", name,
                 fromFile ? "is from before the last move" : "is unusable (" + error + ")");
    if (const auto path = PathOf(name)) {
        if (fileExists && !fromFile) {
            if (const auto aside = engine::MoveAside(*path)) {
                spdlog::warn("kept the broken board as '{}'", aside->filename().string());
            }
        }
        if (!engine::WriteFileAtomically(*path, JsonHelper::ToJson(copied, true), false)) {
            spdlog::error("board file '{}' could not be repaired; play goes on", name);
        }
    }
    if (fileBroken) *fileBroken = false;
    cells = std::move(copied);
    return true;
}

bool Saving::LoadingPanel(const std::string& name, ChessGrid& chessArray,
                          const std::vector<std::string>& /*sprite*/, std::string* error) {
    std::string reason;
    std::vector<ChessSave> cells;
    if (!ReadBoardCells(name, cells, reason, nullptr)) {
        if (error) *error = reason;
        return false;
    }
    const bool mergeSeven = IsMergeSeven();
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            Chess* chess = ChessOf(chessArray[i][j]);
            if (!chess) continue;
            const ChessSave& cell = cells[static_cast<std::size_t>(i * kBoardRows + j)];
            if (cell.ChessNumber.empty()) {
                chess->RealNum = 0;
                chess->SpriteNumber = 0;
                continue;
            }
            chess->RealNum = static_cast<int>(*UIUtility::ParseInteger(cell.ChessNumber));
            chess->SpriteNumber =
                mergeSeven && chess->RealNum >= kMergeSevenTopPicture ? 0 : cell.chessSpriteNum;
        }
    }
    return true;
}

bool Saving::RestoreBoard(const std::string& initKey, const std::string& name,
                          ChessGrid& chessArray) {
    engine::SettingsStore& prefs = StoredSettings();
    if (prefs.GetInt(initKey) != 1) return false;
    std::string reason;
    if (LoadingPanel(name, chessArray, {}, &reason)) return true;
    spdlog::warn("saved board '{}' is unusable ({}); starting a fresh game", name, reason);
    if (const auto path = PathOf(name); path && engine::PathExists(*path)) {
        // Whatever the fault, the evidence is kept and the next save cannot overwrite it.
        if (const auto aside = engine::MoveAside(*path)) {
            spdlog::warn("kept the broken board as '{}'", aside->filename().string());
        }
    }
    prefs.SetInt(initKey, 0);
    return false;
}
