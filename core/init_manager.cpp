#include "core/init_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/store/settings_store.hpp"

namespace {
constexpr int kFallbackPictures = 11;
}

void InitManager::LoadAtlas() {
    SpriteArray.clear();
    const std::string sheet = GlobalManager::AtlasPath;
    for (const std::string& name : engine().resources().SheetSprites(sheet)) {
        SpriteArray.push_back(sheet + "/" + name);
    }
    if (SpriteArray.empty()) {
        // Without a registered sheet, the pictures every board starts with.
        for (int k = 1; k <= kFallbackPictures; ++k) {
            SpriteArray.push_back(sheet + "/" + std::to_string(k));
        }
    }
}

engine::GameObject& InitManager::CreateInitObject(const std::string& name) {
    engine::GameObject& object = engine().CreateObject(name, &gameObject());
    _initTran = &object;
    return object;
}

void InitManager::TakeFrom(const InitManager& start) {
    Prefab = start.chessPrefab;
    chessPrefab = start.chessPrefab;
    particlePrefab = start.particlePrefab;
    PlayGround = start.PlayGround;
}

void InitManager::Start() {
    const GlobalManager::Mode mode = GlobalManager::Instance().SelectMode;
    const auto it = BoardMakers.find(mode);
    if (it == BoardMakers.end() || !it->second) {
        spdlog::warn("no board for mode {} on this screen", GlobalManager::ModeName(mode));
        return;
    }
    it->second(*this);
}

void InitManager::BuildBoard(const BoardKeys& keys) {
    if (built_ || !Prefab) return;
    built_ = true;
    const bool saved = engine().prefs().GetInt(keys.init) == 1;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) InitChess(i, j, saved);
    }
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            if (Chess* chess = ChessOf(tile))
                chess->AssignNeighbor(keys.fourNeighbours, ChessArray);
        }
    }
    auto* area = PlayGround ? PlayGround->GetComponent<engine::TouchArea>() : nullptr;
    if (saved && RestoreSavedBoard(keys)) {
        GlobalManager::Instance().CanPressUI = true;
        if (area) area->SetEnabled(true);
        OnBoardBuilt();
        return;
    }
    if (saved) OnRestoreFailed();
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            // A saved layout that could not be restored drops in like a fresh one.
            if (engine::GameObject* tile = ChessArray[i][j]) {
                tile->SetLocalPosition(
                    {Start_x + ColSpace * static_cast<float>(i), Start_y, StartMoveZ[j]});
            }
        }
    }
    DealNumbers();
    GlobalManager::Instance().CanPressUI = false;
    ToolUtility::MoveChess(ChessArray, keys.file, keys.init, PlayGround);
    OnBoardBuilt();
}

bool InitManager::RestoreSavedBoard(const BoardKeys& keys) {
    if (!Saving::RestoreBoard(keys.init, keys.file, ChessArray)) return false;
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (!chess || chess->RealNum < 1) {
                // The board is full between moves; one with holes cannot be played.
                spdlog::warn("saved board '{}' has an empty cell; starting a fresh game",
                             keys.file);
                engine().prefs().SetInt(keys.init, 0);
                return false;
            }
        }
    }
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) AssignSprite(*tile);
    }
    return true;
}

void InitManager::InitChess(int i, int j, bool savedGame) {
    engine::GameObject& tile = engine().Instantiate(*Prefab, &gameObject());
    tile.SetActive(true);
    const float x = Start_x + ColSpace * static_cast<float>(i);
    if (savedGame) {
        tile.SetLocalPosition(
            {x, Start_y - RowSpace * static_cast<float>(j), Prefab->localPosition().z});
    } else {
        tile.SetLocalPosition({x, Start_y, StartMoveZ[j]});
    }
    ToolUtility::CreateChess(i, j, ChessArray, tile, gameObject());
    tile.SetLocalRotationZ(0.0f);
}
