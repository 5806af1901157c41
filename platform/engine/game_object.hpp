#pragma once
// A scene object: name, tag, active flags, ordered children, a 2-D transform
// (position with depth, scale, rotation about z) and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/object_id.hpp"

namespace engine {

class Engine;

// Which scene owns a root object; persistent objects survive scene loads.
using SceneHandle = int;
inline constexpr SceneHandle kPersistentScene = -1;

class GameObject {
public:
    GameObject(Engine& engine, ObjectId id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Identity and naming.
    ObjectId id() const { return id_; }
    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Free-form layer number, used by cameras to pick what they show.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Activation: own flag, and whether every ancestor is active too.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activates or deactivates, running deferred Awake/OnEnable/OnDisable.
    void SetActive(bool active);
    // True once Destroy was requested; the object goes at the end of the frame.
    bool isDestroyed() const { return destroyRequested_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject& root();
    // Moves the object under parent (nullptr: scene root), keeping its world
    // position when worldPositionStays.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by name or by path "a/b/c" of direct children, inactive included.
    GameObject* Find(std::string_view path) const;
    // First descendant in hierarchy order with that name (self excluded).
    GameObject* FindDescendant(std::string_view name, bool includeInactive = true) const;
    // Slash-separated names from the root down to this object.
    std::string Path() const;
    // Which scene owns this object (that of its root).
    SceneHandle scene() const;

    // Transform. Positions are world units; z is depth (smaller is in front).
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 lossyScale() const;
    // Rotation about z in degrees.
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    float rotationZ() const;
    void SetRotationZ(float degrees);
    // Local point of this object to world, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Attaches an already built component (used by cloning).
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class SceneManager;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        }
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    // Runs Awake/OnEnable (becoming active) or OnDisable (becoming inactive)
    // over this subtree, stopping at children that are inactive themselves.
    void PropagateActivation(bool nowActive);

    Engine* engine_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    SceneHandle scene_ = 0;  // meaningful on roots only
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::One();
    float localRotationZ_ = 0.0f;
};

}  // namespace engine
