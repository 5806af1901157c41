/*
 * Starts the selected mode's board and builds it. Start runs the maker registered for SelectMode;
 * BuildBoard then makes the tiles, links neighbours, and either restores the saved game or deals a
 * fresh one that drops in.
 */
#include "core/init_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/tool_utility.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/store/settings_store.hpp"

namespace {
constexpr int kFallbackPictures = 11;
}

void InitManager::LoadAtlas() {
    // Without a registered sheet, the pictures every board starts with.
    SpriteArray = TilePictures(kFallbackPictures);
}

engine::GameObject& InitManager::CreateInitObject(const std::string& name) {
    engine::GameObject& object = engine().CreateObject(name, &gameObject());
    _initTran = &object;
    return object;
}

// The tile template comes from the start object's chessPrefab, not its Prefab. BuildBoard does
// nothing without a template, so this has to come first.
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
    // A missing Prefab returns before built_ is set, so a later call can still build; once built,
    // further calls do nothing.
    if (built_ || !Prefab) return;
    built_ = true;
    const bool saved = engine().prefs().GetInt(keys.init) == 1;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) MakeTile(*Prefab, i, j, saved);
    }
    AssignNeighbors(keys.fourNeighbours);
    auto* area = PlayGround ? PlayGround->GetComponent<engine::TouchArea>() : nullptr;
    // When restoring fails, the same tiles are reused for the fresh deal below.
    if (saved && RestoreSavedBoard(keys)) {
        GlobalManager::Instance().CanPressUI = true;
        if (area) area->SetEnabled(true);
        OnBoardBuilt();
        return;
    }
    if (saved) OnRestoreFailed();
    PlaceForDropIn();
    DealNumbers();
    GlobalManager::Instance().CanPressUI = false;
    ToolUtility::MoveChess(ChessArray, keys.file, keys.init, PlayGround);
    OnBoardBuilt();
}

bool InitManager::RestoreSavedBoard(const BoardKeys& keys) {
    // Pictures are assigned only after the whole board is restored, as they follow the numbers.
    if (!RestoreFullBoard(keys.init, keys.file)) return false;
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) AssignSprite(*tile);
    }
    return true;
}
