/*
 * Builds the set of callbacks through which the headless driver controls and inspects the game.
 * Each one looks up the active mode or the global state when it is called, so the hooks stay
 * usable across changes of mode. Reading cells needs a mode with a board, while placing and
 * turning are passed to the active mode, which reports its own errors.
 */
#include "play_screen/driver_hooks.hpp"

#include "core/chess_grid.hpp"
#include "core/global_manager.hpp"
#include "core/play_mode.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"

namespace play_screen {

namespace {

const char* ToolName(GlobalManager::ToolSelect tool) {
    switch (tool) {
        case GlobalManager::ToolSelect::Sccior:
            return "Sccior";
        case GlobalManager::ToolSelect::Freash:
            return "Freash";
        case GlobalManager::ToolSelect::NextOne:
            return "NextOne";
        case GlobalManager::ToolSelect::None:
            break;
    }
    return "None";
}

// The active mode while it has a board; the driver has no play screen to act on otherwise.
PlayMode* ModeWithBoard() {
    PlayMode* mode = ActivePlayMode();
    return mode && mode->Board() ? mode : nullptr;
}

}  // namespace

engine::DriverHooks MakeDriverHooks(engine::Engine& engine) {
    engine::DriverHooks hooks;
    // The engine is captured by reference and must outlive the returned hooks.
    hooks.setMode = [&engine](const std::string& name) {
        const auto mode = GlobalManager::ModeFromName(name);
        if (!mode) return false;
        GlobalManager::Instance().SelectMode = *mode;
        // The start menu remembers the choice as well.
        if (*mode != GlobalManager::Mode::None) {
            // None is not stored, so the last real choice stays remembered.
            engine.prefs().SetInt(GlobalManager::mode, static_cast<int>(*mode));
        }
        return true;
    };
    hooks.cellCenter = [](int i, int j) -> std::optional<engine::Vec2> {
        const PlayMode* mode = ModeWithBoard();
        // Indices outside the board give no position instead of reaching the mode.
        if (!mode || i < 0 || i >= kBoardColumns || j < 0 || j >= kBoardRows) return std::nullopt;
        return mode->CellCenter(i, j).xy();
    };
    hooks.inputReady = [] {
        // Without a board there is no play screen to wait for.
        if (!ModeWithBoard()) return true;
        return GlobalManager::Instance().CanPressUI;
    };
    hooks.dumpGame = [](nlohmann::json& j) {
        const auto& global = GlobalManager::Instance();
        j["mode"] = std::string(GlobalManager::ModeName(global.SelectMode));
        nlohmann::json board = nlohmann::json::array();
        const PlayMode* mode = ModeWithBoard();
        if (mode) {
            const ChessGrid& tiles = *mode->Board();
            for (int i = 0; i < kBoardColumns; ++i) {
                nlohmann::json column = nlohmann::json::array();
                for (int j2 = 0; j2 < kBoardRows; ++j2) {
                    // A hidden cell (a tile on its way) shows no number.
                    const engine::GameObject* tile = tiles[i][j2];
                    // An empty cell counts as shown and its number is asked from the mode; only an
                    // existing but inactive tile is forced to 0.
                    const bool shown = !tile || tile->activeSelf();
                    column.push_back(shown ? mode->CellNumber(i, j2) : 0);
                }
                // The outer array holds columns, so a reader addresses a cell as board[i][j].
                // Without a board it stays an empty array.
                board.push_back(column);
            }
        }
        j["board"] = board;
        j["canPressUI"] = global.CanPressUI;
        j["selectTool"] = ToolName(global.SelectTool);
        j["crazyTimeTime"] = global.CrazyTimeTime;
        // The offer needs just an active mode, not a board, and its field is left out when there
        // is none.
        if (const PlayMode* active = ActivePlayMode()) {
            if (auto offer = active->Offer()) j["offer"] = *offer;
        }
    };
    hooks.place = [](int i, int j, std::string& error) {
        // An error text is set here only when no mode is active; otherwise the mode decides and
        // fills it in.
        PlayMode* mode = ActivePlayMode();
        if (!mode) {
            error = "no piece to place in this scene";
            return false;
        }
        return mode->Place(i, j, error);
    };
    hooks.turn = [](std::string& error) {
        PlayMode* mode = ActivePlayMode();
        if (!mode) {
            error = "no piece to turn in this scene";
            return false;
        }
        return mode->Turn(error);
    };
    return hooks;
}

}  // namespace play_screen
