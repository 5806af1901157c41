#include "play_screen/driver_hooks.hpp"

#include "core/common_init_manager.hpp"
#include "core/global_manager.hpp"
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

DriverPieceMode* pieceMode = nullptr;

}  // namespace

void SetDriverPieceMode(DriverPieceMode* mode) { pieceMode = mode; }
DriverPieceMode* driverPieceMode() { return pieceMode; }

engine::DriverHooks MakeDriverHooks(engine::Engine& engine) {
    engine::DriverHooks hooks;
    hooks.setMode = [&engine](const std::string& name) {
        const auto mode = GlobalManager::ModeFromName(name);
        if (!mode) return false;
        GlobalManager::Instance().SelectMode = *mode;
        // The start menu remembers the choice as well.
        if (*mode != GlobalManager::Mode::None) {
            engine.prefs().SetInt(GlobalManager::mode, static_cast<int>(*mode));
        }
        return true;
    };
    hooks.cellCenter = [](int i, int j) -> std::optional<engine::Vec2> {
        const CommonInitManager* board = CommonInitManager::Current();
        if (!board || i < 0 || i >= kBoardColumns || j < 0 || j >= kBoardRows) return std::nullopt;
        return board->CellCenter(i, j).xy();
    };
    hooks.inputReady = [] {
        // Without a board there is no play screen to wait for.
        if (!CommonInitManager::Current()) return true;
        return GlobalManager::Instance().CanPressUI;
    };
    hooks.dumpGame = [](nlohmann::json& j) {
        const auto& global = GlobalManager::Instance();
        j["mode"] = std::string(GlobalManager::ModeName(global.SelectMode));
        nlohmann::json board = nlohmann::json::array();
        if (const CommonInitManager* init = CommonInitManager::Current()) {
            for (int i = 0; i < kBoardColumns; ++i) {
                nlohmann::json column = nlohmann::json::array();
                for (int j2 = 0; j2 < kBoardRows; ++j2) {
                    // A hidden cell (a tile on its way) shows no number.
                    const engine::GameObject* tile = init->ChessArray[i][j2];
                    const bool shown = !tile || tile->activeSelf();
                    column.push_back(shown ? init->CellNumber(i, j2) : 0);
                }
                board.push_back(column);
            }
        }
        j["board"] = board;
        j["canPressUI"] = global.CanPressUI;
        j["selectTool"] = ToolName(global.SelectTool);
        j["crazyTimeTime"] = global.CrazyTimeTime;
        if (pieceMode) j["offer"] = pieceMode->Offer();
    };
    hooks.place = [](int i, int j, std::string& error) {
        if (!pieceMode) {
            error = "no piece to place in this scene";
            return false;
        }
        return pieceMode->Place(i, j, error);
    };
    hooks.turn = [](std::string& error) {
        if (!pieceMode) {
            error = "no piece to turn in this scene";
            return false;
        }
        return pieceMode->Turn(error);
    };
    return hooks;
}

}  // namespace play_screen
