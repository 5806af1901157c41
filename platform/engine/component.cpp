/*
 * Passes enable changes and delayed calls of a component on to its engine. SetEnabled goes through
 * the engine's activation code, and the Invoke family files calls in the scheduler under the
 * component's id, which lets the engine cancel them all when the component is destroyed.
 */
#include "platform/engine/component.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace engine {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->engine(); }

std::function<void()> WhileAlive(const Component& owner, std::function<void()> fn) {
    // Ids restart in every engine, and a new engine may sit at the address of
    // a destroyed one: only the epoch tells them apart.
    const std::uint64_t epoch = owner.engine().epoch();
    const ObjectId id = owner.id();
    // The wrapper holds only the epoch and the id, no pointer to the component, so calling it late
    // touches no freed memory.
    return [epoch, id, fn = std::move(fn)] {
        Engine* e = Engine::Current();
        const Component* c = e && e->epoch() == epoch ? e->FindComponent(id) : nullptr;
        if (c && !c->isDestroyed()) fn();
    };
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Here only the flag changes; the hooks follow when the object is activated. The owner test
    // must come first, because engine() goes through owner_.
    if (!owner_ || engine().buildingScene() || !owner_->activeInHierarchy()) return;
    if (enabled) {
        engine().ActivateComponent(*this);
    } else {
        engine().DeactivateComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && owner_ && owner_->activeInHierarchy();
}

ScheduledCall Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // Calls are cancelled when destruction is requested, so nothing new may be queued after that.
    if (destroyRequested_) return {};
    // A rate of 0 marks a single call; the delay counts from animationTime, the clock Step hands
    // to the scheduler.
    return engine().scheduler().Schedule(id_, name, engine().time().animationTime, delay, 0.0f,
                                         std::move(fn));
}

ScheduledCall Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                         std::function<void()> fn) {
    if (destroyRequested_) return {};
    return engine().scheduler().Schedule(id_, name, engine().time().animationTime, delay, rate,
                                         std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { engine().scheduler().Cancel(id_, name); }

void Component::CancelInvoke() { engine().scheduler().CancelOwner(id_); }

bool Component::IsInvoking(const std::string& name) const {
    return engine().scheduler().IsScheduled(id_, name);
}

}  // namespace engine
