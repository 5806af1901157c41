#include "platform/desktop/scene_index.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace desktop {

PartKind ComponentKinds::Of(const engine::Component& c) {
    const std::type_info* type = &typeid(c);
    for (const auto& [t, kind] : known_) {
        if (t == type) return kind;
    }
    PartKind kind = PartKind::Other;
    if (dynamic_cast<const engine::Camera*>(&c))
        kind = PartKind::Camera;
    else if (dynamic_cast<const engine::Canvas*>(&c))
        kind = PartKind::Canvas;
    else if (dynamic_cast<const engine::SpriteRenderer*>(&c))
        kind = PartKind::Sprite;
    else if (dynamic_cast<const engine::TextMesh*>(&c))
        kind = PartKind::WorldText;
    else if (dynamic_cast<const engine::ParticleSystem*>(&c))
        kind = PartKind::Particles;
    else if (dynamic_cast<const engine::Image*>(&c))
        kind = PartKind::Image;
    else if (dynamic_cast<const engine::Text*>(&c))
        kind = PartKind::Text;
    else if (dynamic_cast<const engine::Button*>(&c))
        kind = PartKind::Button;
    else if (dynamic_cast<const engine::AudioSource*>(&c))
        kind = PartKind::Audio;
    known_.emplace_back(type, kind);
    return kind;
}

namespace {

void Walk(engine::GameObject& o, ComponentKinds& kinds, SceneIndex& index) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    const std::size_t self = index.objects.size();
    index.objects.push_back(&o);
    for (const auto& c : o.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        switch (const PartKind kind = kinds.Of(*c)) {
            case PartKind::Camera:
                index.cameras.push_back(static_cast<engine::Camera*>(c.get()));
                break;
            case PartKind::Canvas:
                index.canvases.push_back(static_cast<engine::Canvas*>(c.get()));
                break;
            case PartKind::Audio:
                index.audio.push_back(static_cast<engine::AudioSource*>(c.get()));
                break;
            case PartKind::Sprite:
            case PartKind::WorldText:
            case PartKind::Particles:
                index.world.push_back({self, c.get(), kind});
                break;
            default:
                break;
        }
    }
    for (std::size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], kinds, index);
}

}  // namespace

void ScanScene(engine::Engine& engine, ComponentKinds& kinds, SceneIndex& index) {
    index.objects.clear();
    index.world.clear();
    index.cameras.clear();
    index.canvases.clear();
    index.audio.clear();
    const auto& roots = engine.roots();
    for (std::size_t i = 0; i < roots.size(); ++i) Walk(*roots[i], kinds, index);
}

}  // namespace desktop
