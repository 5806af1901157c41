/*
 * Walks the object tree depth first and sorts the enabled components it meets into the lists of a
 * SceneIndex. ScanScene empties the lists and starts Walk at each root; Walk enters a parent
 * before its children, so the indices into objects follow hierarchy order. The nearest sorting
 * group and clip travel down the recursion as a by-value argument. ComponentKinds sits with the
 * caller, so what it learned about a type outlasts the scan. The index holds plain pointers and
 * owns none of the objects.
 */
#include "platform/desktop/scene_index.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/world_clip.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace desktop {

// Looks for the address of the type's type_info, so a known type costs a short linear search.
// Should one type have two such addresses, it just gets a second entry with the same kind.
PartKind ComponentKinds::Of(const engine::Component& c) {
    const std::type_info* type = &typeid(c);
    for (const auto& [t, kind] : known_) {
        if (t == type) return kind;
    }
    // The first cast that succeeds decides: a class derived from Image counts as Image, and the
    // order matters for a class that passes several tests.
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
    else if (dynamic_cast<const engine::SortingGroup*>(&c))
        kind = PartKind::SortingGroup;
    else if (dynamic_cast<const engine::WorldClip*>(&c))
        kind = PartKind::WorldClip;
    // Other is remembered as well, so a type without a kind of its own goes through the failing
    // casts once.
    known_.emplace_back(type, kind);
    return kind;
}

namespace {

// What an object hands down to its subtree.
struct Inherited {
    int group = -1;
    const engine::WorldClip* clip = nullptr;
};

// Since from is a copy, a group or clip found here reaches this object's parts and children but
// not its siblings.
void Walk(engine::GameObject& o, ComponentKinds& kinds, SceneIndex& index, Inherited from) {
    // An inactive or destroyed object hides its whole subtree, as the children are not visited.
    if (!o.activeSelf() || o.isDestroyed()) return;
    const std::size_t self = index.objects.size();
    index.objects.push_back(&o);
    // Groups and clips first: they hold for the object's own parts too.
    for (const auto& c : o.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        const PartKind kind = kinds.Of(*c);
        if (kind == PartKind::SortingGroup) {
            // The index is taken before the push. A group replaces the one handed down, and with
            // two on one object the later wins, though both are listed.
            from.group = static_cast<int>(index.groups.size());
            index.groups.push_back({self, static_cast<const engine::SortingGroup*>(c.get())});
        } else if (kind == PartKind::WorldClip) {
            from.clip = static_cast<const engine::WorldClip*>(c.get());
        }
    }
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
                index.world.push_back({self, c.get(), kind, from.group, from.clip});
                break;
            default:
                break;
        }
    }
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        Walk(*o.children()[i], kinds, index, from);
    }
}

}  // namespace

// clear() empties the vectors but keeps their capacity, so repeated scans into the same index
// seldom allocate. Each root starts with group -1 and no clip.
void ScanScene(engine::Engine& engine, ComponentKinds& kinds, SceneIndex& index) {
    index.objects.clear();
    index.world.clear();
    index.groups.clear();
    index.cameras.clear();
    index.canvases.clear();
    index.audio.clear();
    const auto& roots = engine.roots();
    for (std::size_t i = 0; i < roots.size(); ++i) Walk(*roots[i], kinds, index, {});
}

}  // namespace desktop
