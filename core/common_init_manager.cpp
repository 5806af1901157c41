/*
 * Makes, places and restores the tiles of a board for the mode builders that derive from it. Tiles
 * are cloned below the builder's own object, and the later steps all work from ChessArray, so it
 * has to be filled before tiles are placed for the drop or learn their neighbours. A static
 * pointer gives other code the builder that woke last.
 */
#include "core/common_init_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/store/settings_store.hpp"

void CommonInitManager::Awake() { current_ = this; }

void CommonInitManager::OnDestroy() {
    // Another builder may have woken before this one is destroyed; the pointer then names that one
    // and must stay.
    if (current_ == this) current_ = nullptr;
}

std::vector<std::string> CommonInitManager::TilePictures(int fallbackCount) const {
    std::vector<std::string> pictures;
    const std::string sheet = GlobalManager::AtlasPath;
    for (const std::string& name : engine().resources().SheetSprites(sheet)) {
        pictures.push_back(sheet + "/" + name);
    }
    if (pictures.empty()) {
        // With no sheet, a count of 3 gives the sheet path followed by /1, /2 and /3.
        for (int k = 1; k <= fallbackCount; ++k)
            pictures.push_back(sheet + "/" + std::to_string(k));
    }
    return pictures;
}

void CommonInitManager::MakeTile(engine::GameObject& prefab, int i, int j, bool savedGame) {
    engine::GameObject& tile = engine().Instantiate(prefab, &gameObject());
    tile.SetActive(true);
    if (savedGame) {
        // Cell (2, 1) lies at x = -4.2 + 2 * 2.1 = 0 and y = 2.2 - 2.1 = 0.1; the depth is kept
        // from the prefab.
        const engine::Vec3 at = StandardCellCenter(i, j);
        tile.SetLocalPosition({at.x, at.y, prefab.localPosition().z});
    } else {
        // Tiles of one column share x and y here and differ only in depth.
        tile.SetLocalPosition({Start_x + ColSpace * static_cast<float>(i), Start_y, StartMoveZ[j]});
    }
    tile.SetLocalRotationZ(0.0f);
    ToolUtility::CreateChess(i, j, ChessArray, tile, gameObject());
}

void CommonInitManager::PlaceForDropIn() {
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if (engine::GameObject* tile = ChessArray[i][j]) {
                tile->SetLocalPosition(
                    {Start_x + ColSpace * static_cast<float>(i), Start_y, StartMoveZ[j]});
            }
        }
    }
}

void CommonInitManager::AssignNeighbors(bool four) {
    // Each tile reads the cells around it, so this runs after the whole board is in place; empty
    // cells are skipped.
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            if (Chess* chess = ChessOf(tile)) chess->AssignNeighbor(four, ChessArray);
        }
    }
}

bool CommonInitManager::RestoreFullBoard(const std::string& initKey, const std::string& file) {
    if (!Saving::RestoreBoard(initKey, file, ChessArray)) return false;
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            // A missing tile, a tile without a Chess and a number below 1 all count as a hole.
            if (!chess || chess->RealNum < 1) {
                // The board is full between moves; one with holes cannot be played.
                spdlog::warn("saved board '{}' has an empty cell; starting a fresh game", file);
                // Only the stored flag is cleared: ChessArray keeps its tiles, so after false the
                // caller must give them fresh numbers.
                engine().prefs().SetInt(initKey, 0);
                return false;
            }
        }
    }
    return true;
}
