#pragma once
// The scene builder of each mode that has one, filled by the modes'
// RegisterMode functions; the scene registry registers every mode scene of
// the mode table from it.
#include <functional>
#include <map>

#include "core/global_manager.hpp"

namespace engine {
class Engine;
}

namespace play_screen {

using SceneBuilder = std::function<void(engine::Engine&)>;

class ModeCatalog {
  public:
    // The builder of mode's scene (replacing an earlier one).
    void Add(GlobalManager::Mode mode, SceneBuilder build);
    // The builder of mode's scene, or nullptr when the mode has none yet.
    const SceneBuilder* Find(GlobalManager::Mode mode) const;

  private:
    std::map<GlobalManager::Mode, SceneBuilder> builders_;
};

}  // namespace play_screen
