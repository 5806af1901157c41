#pragma once
// The scene builder of each mode that has one, filled by the modes'
// RegisterMode functions; the scene registry registers every mode scene of
// the mode table from it.
#include <functional>
#include <map>

#include "core/global_manager.hpp"
#include "core/init_manager.hpp"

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

    // The board of a mode played on a scene another mode builds (2N on the
    // scene of Make Ten): the scene's start-up object makes it.
    void AddBoard(GlobalManager::Mode mode, InitManager::BoardMaker make);
    // Every board added, by mode.
    const std::map<GlobalManager::Mode, InitManager::BoardMaker>& Boards() const { return boards_; }

  private:
    std::map<GlobalManager::Mode, SceneBuilder> builders_;
    std::map<GlobalManager::Mode, InitManager::BoardMaker> boards_;
};

}  // namespace play_screen
