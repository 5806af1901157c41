/*
 * Keeps one scene builder per mode and hands it out by mode.
 */
#include "play_screen/mode_catalog.hpp"

namespace play_screen {

void ModeCatalog::Add(GlobalManager::Mode mode, SceneBuilder build) {
    builders_[mode] = std::move(build);
}

const SceneBuilder* ModeCatalog::Find(GlobalManager::Mode mode) const {
    const auto it = builders_.find(mode);
    // An empty function counts as no builder, so a non-null result can be called.
    return it == builders_.end() || !it->second ? nullptr : &it->second;
}

}  // namespace play_screen
