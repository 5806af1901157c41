#pragma once
// One walk over the active objects per frame that finds everything the front
// end draws or plays. Component kinds are remembered per concrete type, so a
// frame costs pointer compares instead of a dynamic_cast per component and kind.
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Component;
class Camera;
class Canvas;
class AudioSource;
class SortingGroup;
class WorldClip;
}  // namespace engine

namespace desktop {

enum class PartKind {
    Other,
    Camera,
    Canvas,
    Sprite,
    WorldText,
    Particles,
    Image,
    Text,
    Button,
    Audio,
    SortingGroup,
    WorldClip
};

class ComponentKinds {
  public:
    PartKind Of(const engine::Component& c);

  private:
    std::vector<std::pair<const std::type_info*, PartKind>> known_;
};

struct SceneIndex {
    struct Part {
        std::size_t object = 0;  // index into objects (hierarchy order)
        const engine::Component* component = nullptr;
        PartKind kind = PartKind::Other;
        // Index into groups of the nearest sorting group above (or on) the
        // part's object; -1 when there is none.
        int group = -1;
        // The nearest clip above (or on) the part's object, or nullptr.
        const engine::WorldClip* clip = nullptr;
    };
    struct Group {
        std::size_t object = 0;  // index into objects
        const engine::SortingGroup* group = nullptr;
    };
    // Active objects in hierarchy order.
    std::vector<const engine::GameObject*> objects;
    // Enabled world parts (sprites, world texts, particles).
    std::vector<Part> world;
    // Sorting groups that hold at least one active object.
    std::vector<Group> groups;
    std::vector<engine::Camera*> cameras;
    std::vector<engine::Canvas*> canvases;
    std::vector<engine::AudioSource*> audio;
};

// Fills index with the current frame's active, enabled parts.
void ScanScene(engine::Engine& engine, ComponentKinds& kinds, SceneIndex& index);

}  // namespace desktop
