/*
 * Keeps the scene tree and derives world transforms from it. Each object is owned by its parent's
 * child list or, for a root, by the engine's root list, so reparenting and reordering move
 * ownership between or within those lists. World position, scale and rotation are not stored but
 * computed up the parent chain on demand. Changes of effective activity go to the engine one
 * component at a time, except while it builds a scene.
 */
#include "platform/engine/game_object.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"

namespace engine {

namespace {
constexpr float kDegToRad = kPi / 180.0f;

// Turns x and y counter-clockwise and leaves z, the depth, alone. The early return keeps unrotated
// vectors free of rounding.
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

GameObject::GameObject(Engine& engine, ObjectId id, std::string name)
    : engine_(&engine), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

// Compares effective activity before and after the flag changes, so switching an object under an
// inactive parent only records the flag and runs no callbacks. The same holds while a scene is
// being built or once destruction was requested.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now && !engine_->buildingScene() && !destroyRequested_) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.isDestroyed()) continue;
        if (nowActive) {
            engine_->ActivateComponent(c);
        } else {
            engine_->DeactivateComponent(c);
        }
        // A callback may have flipped this object back; stop following a stale state.
        if (activeInHierarchy() != nowActive) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        // A child whose own flag is off was inactive before and stays so, hence its whole subtree
        // is skipped.
        if (child.activeSelf_ && !child.destroyRequested_) child.PropagateActivation(nowActive);
    }
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

SceneHandle GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // World values must be read before the relinking below, since they depend on the old parent
    // chain.
    const Vec3 worldPos = position();
    const Vec3 worldScale = lossyScale();
    const float worldRot = rotationZ();
    const bool wasActive = activeInHierarchy();
    // Taken from the current root, because scene_ is not kept up to date on children; an object
    // that becomes a root needs it.
    const SceneHandle ownScene = scene();

    std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : engine_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Holding the pointer here keeps the object alive while its slot is erased from the old list.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = ownScene;
        engine_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        const Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
        // Scales multiply down the chain, so the local scale is the world scale divided by the
        // parent's: world 2 under a parent of 4 gives 0.5. An axis on which the parent is 0 takes
        // the world value undivided.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
        SetRotationZ(worldRot);
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !engine_->buildingScene()) PropagateActivation(nowActive);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// The index is the final position, counted after the object has left its old slot: in [a, b, c],
// moving a to 2 first leaves [b, c] and then gives [b, c, a]. Clamping to size - 1 keeps the
// insertion point within the shortened list.
void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    const int current = GetSiblingIndex();
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    std::unique_ptr<GameObject> self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

// The huge index relies on the clamp to become the last position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Descends one level per path part and takes the first live child with that name, without going
// back to try a later namesake. An empty path gives nullptr, while a trailing slash as in "a/"
// still finds a.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (!child->destroyRequested_ && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

// Searches depth first, so a match deep under the first child wins over the second child itself.
// Without includeInactive, an inactive child hides its whole subtree.
GameObject* GameObject::FindDescendant(std::string_view name, bool includeInactive) const {
    for (const auto& child : children_) {
        if (child->destroyRequested_) continue;
        if (!includeInactive && !child->activeSelf_) continue;
        if (child->name_ == name) return child.get();
        if (auto* found = child->FindDescendant(name, includeInactive)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

// Multiplies axis by axis and ignores rotation, so it is not exact when a rotated object sits
// under a parent scaled unevenly.
Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_) {
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    }
    return s;
}

// The sum is not wrapped, so it can pass 360 or go below 0.
float GameObject::rotationZ() const {
    float r = localRotationZ_;
    for (const GameObject* p = parent_; p; p = p->parent_) r += p->localRotationZ_;
    return r;
}

void GameObject::SetRotationZ(float degrees) {
    localRotationZ_ = degrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

// Scales, rotates, then translates, and hands the result to the parent. With scale 2, rotation 90
// and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vec3 p = Rotate(scaled, localRotationZ_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost ancestor first: (5, 2) in the example there
// goes to (0, 2), (2, 0) and back to (1, 0). An axis with scale 0 cannot be inverted and passes
// undivided.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotationZ_);
    return {localScale_.x != 0 ? p.x / localScale_.x : p.x,
            localScale_.y != 0 ? p.y / localScale_.y : p.y,
            localScale_.z != 0 ? p.z / localScale_.z : p.z};
}

// Owner, id and list entry are in place before activation, because callbacks may already use them.
// On an inactive object the component waits for PropagateActivation.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    ref.id_ = engine_->RegisterComponent(ref);
    components_.push_back(std::move(component));
    if (!engine_->buildingScene() && !destroyRequested_ && activeInHierarchy()) {
        engine_->ActivateComponent(ref);
    }
    return ref;
}

}  // namespace engine
