#include "presentation/particle.hpp"

#include "core/mode_table.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"

namespace {

bool HidesHolderAfterMerge() {
    const mode_table::ModeEntry* entry = mode_table::Selected();
    return entry && entry->mergeBurstHidesHolder;
}

bool Finished(engine::GameObject& child) {
    if (!child.activeSelf()) return false;
    auto* ps = child.GetComponent<engine::ParticleSystem>();
    return ps && ps->isStopped();
}

}  // namespace

void Particle::Update() {
    engine::GameObject& holder = gameObject();
    if (holder.childCount() > 0 && Finished(holder.GetChild(0)) && HidesHolderAfterMerge()) {
        holder.GetChild(0).SetActive(false);
        holder.SetActive(false);
    }
    if (holder.childCount() > 1 && Finished(holder.GetChild(1))) {
        holder.GetChild(1).SetActive(false);
        holder.SetActive(false);
    }
}
