#include "core/init_manager.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"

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

void InitManager::Start() {
    const GlobalManager::Mode mode = GlobalManager::Instance().SelectMode;
    const auto it = BoardMakers.find(mode);
    if (it == BoardMakers.end() || !it->second) {
        spdlog::warn("no board for mode {} on this screen", GlobalManager::ModeName(mode));
        return;
    }
    it->second(*this);
}
