#include "presentation/particle.hpp"

#include "core/global_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"

namespace {

bool Finished(engine::GameObject& child) {
    if (!child.activeSelf()) return false;
    auto* ps = child.GetComponent<engine::ParticleSystem>();
    return ps && ps->isStopped();
}

}  // namespace

void Particle::Update() {
    engine::GameObject& holder = gameObject();
    if (holder.childCount() > 0 && Finished(holder.GetChild(0)) &&
        GlobalManager::Instance().SelectMode == GlobalManager::Mode::PlusOne) {
        holder.GetChild(0).SetActive(false);
        holder.SetActive(false);
    }
    if (holder.childCount() > 1 && Finished(holder.GetChild(1))) {
        holder.GetChild(1).SetActive(false);
        holder.SetActive(false);
    }
}
