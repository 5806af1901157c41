#include "platform/engine/component.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace engine {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->engine(); }

std::function<void()> WhileAlive(const Component& owner, std::function<void()> fn) {
    Engine* e = &owner.engine();
    const ObjectId id = owner.id();
    return [e, id, fn = std::move(fn)] {
        const Component* c = Engine::Current() == e ? e->FindComponent(id) : nullptr;
        if (c && !c->isDestroyed()) fn();
    };
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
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

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    if (destroyRequested_) return;
    engine().scheduler().Schedule(id_, name, engine().time().time, delay, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> fn) {
    if (destroyRequested_) return;
    engine().scheduler().Schedule(id_, name, engine().time().time, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { engine().scheduler().Cancel(id_, name); }

void Component::CancelInvoke() { engine().scheduler().CancelOwner(id_); }

bool Component::IsInvoking(const std::string& name) const {
    return engine().scheduler().IsScheduled(id_, name);
}

}  // namespace engine
