#include "core/saving.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>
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
constexpr int kMergeSevenTopPicture = mode_table::kTextOnlyFrom;  // pictures only below this number

std::optional<std::filesystem::path> PathOf(const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        spdlog::error("board file '{}': no engine, so no data folder", name);
        return std::nullopt;
    }
    return e->dataFolder().Path(name);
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
    return engine::WriteFileAtomically(*path, bytes);
}

std::string Saving::Load(const std::string& name) {
    const auto path = PathOf(name);
    if (!path) throw std::invalid_argument("'" + name + "' is not a usable board file name");
    std::error_code ec;
    if (!std::filesystem::exists(*path, ec)) {
        throw std::invalid_argument("board file '" + name + "' does not exist");
    }
    auto contents = engine::ReadWholeFile(*path);
    if (!contents) throw std::invalid_argument("board file '" + name + "' cannot be read");
    return std::move(*contents);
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
    const std::string text = JsonHelper::ToJson(BoardToSaves(chessArray, IsMergeSeven()), true);
    if (!Save(name, text)) {
        spdlog::error("board file '{}' could not be written; play goes on", name);
        return false;
    }
    return true;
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

bool Saving::LoadingPanel(const std::string& name, ChessGrid& chessArray,
                          const std::vector<std::string>& /*sprite*/, std::string* error) {
    std::string reason;
    std::vector<ChessSave> cells;
    try {
        const std::string text = Load(name);
        if (!ParseBoard(text, cells, reason)) {
            if (error) *error = reason;
            return false;
        }
    } catch (const std::invalid_argument& e) {
        if (error) *error = e.what();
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
    if (const auto path = PathOf(name)) {
        std::error_code ec;
        if (std::filesystem::exists(*path, ec)) {
            if (const auto aside = engine::MoveAside(*path)) {
                spdlog::warn("kept the broken board as '{}'", aside->filename().string());
            }
        }
    }
    prefs.SetInt(initKey, 0);
    return false;
}
