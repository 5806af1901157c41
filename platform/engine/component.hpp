#pragma once
// Base of every behaviour attached to a game object, with the life cycle the
// game's scripts rely on: Awake → OnEnable → Start → Update … → OnDisable →
// OnDestroy, plus delayed calls by name and touch-area callbacks.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object_id.hpp"
#include "platform/engine/scheduler.hpp"

namespace engine {

class Engine;
class GameObject;

class Component {
public:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    // The engine that runs this component.
    Engine& engine() const;
    // Unique id of this component (stable for its life).
    ObjectId id() const { return id_; }

    // Own enabled flag; a disabled component gets no Update.
    bool enabled() const { return enabled_; }
    // Enables or disables the component, calling OnEnable/OnDisable as needed.
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // True once Destroy was requested for this component or its object.
    bool isDestroyed() const { return destroyRequested_; }

    // Calls fn once after delay seconds of game time, under a name.
    ScheduledCall Invoke(const std::string& name, float delay, std::function<void()> fn);
    // Calls fn after delay and then every rate seconds of game time.
    ScheduledCall InvokeRepeating(const std::string& name, float delay, float rate,
                                  std::function<void()> fn);
    // Cancels the pending calls of that name.
    void CancelInvoke(const std::string& name);
    // Cancels all pending calls of this component.
    void CancelInvoke();
    // True while a call of that name is pending.
    bool IsInvoking(const std::string& name) const;

    // Copy of this component for a cloned object; nullptr when it cannot be cloned.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) {}

    // A press went down on this object's touch area.
    virtual void OnTouchDown() {}
    // The press that went down on this object's touch area moved.
    virtual void OnTouchDrag() {}
    // The press that went down on this object's touch area was released.
    virtual void OnTouchUp() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    ObjectId id_ = kNoObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
};

// Wraps fn so that it runs only while owner still exists in the engine it was
// made in, which must be the live one: for callbacks handed to tweens, ads or
// timers that may fire after the component (or its whole engine) is gone.
std::function<void()> WhileAlive(const Component& owner, std::function<void()> fn);

// Gives a component a Clone() by copy construction.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
