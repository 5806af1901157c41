#pragma once
// The start menu's one picker: the carousel and the grid show the same chosen
// mode. The chosen grid button wears a ring and the carousel's header takes
// that mode's colour, so the statistics below it visibly belong to it.
#include <vector>

#include "core/global_manager.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class ModePicker : public engine::Component {
  public:
    // Scene objects (filled by the scene builder), in mode order.
    std::vector<engine::GameObject*> rings;
    std::vector<engine::Color> colours;
    // The carousel's header plate.
    engine::Image* header = nullptr;

    void Start() override;
    void Update() override;

    // The mode the picker shows (None before its first frame).
    GlobalManager::Mode shown() const { return shown_; }

  private:
    void Show(GlobalManager::Mode mode);
    GlobalManager::Mode shown_ = GlobalManager::Mode::None;
};
