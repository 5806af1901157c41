/*
 * Watches the first two particle children each frame, hides a finished one and then the holder
 * with it. While an effect is still playing it keeps asking for frames, since a sleeping window
 * would not notice the end.
 */
#include "presentation/particle.hpp"

#include "core/mode_table.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"
#include "presentation/animation_wake.hpp"

namespace {

bool HidesHolderAfterMerge() {
    const mode_table::ModeEntry* entry = mode_table::Selected();
    return entry && entry->mergeBurstHidesHolder;
}

// A hidden child counts as neither finished nor playing; otherwise an unused, stopped effect would
// hide the holder at once.
bool Finished(engine::GameObject& child) {
    if (!child.activeSelf()) return false;
    auto* ps = child.GetComponent<engine::ParticleSystem>();
    return ps && ps->isStopped();
}

bool Playing(engine::GameObject& child) {
    if (!child.activeSelf()) return false;
    auto* ps = child.GetComponent<engine::ParticleSystem>();
    return ps && !ps->isStopped();
}

}  // namespace

void Particle::Update() {
    engine::GameObject& holder = gameObject();
    // The first child's end hides the holder only in modes whose table entry asks for it, whereas
    // the second child's end does so in any mode.
    if (holder.childCount() > 0 && Finished(holder.GetChild(0)) && HidesHolderAfterMerge()) {
        holder.GetChild(0).SetActive(false);
        holder.SetActive(false);
    }
    if (holder.childCount() > 1 && Finished(holder.GetChild(1))) {
        holder.GetChild(1).SetActive(false);
        holder.SetActive(false);
    }
    if (!holder.activeSelf()) return;
    // Frames until a shown effect has played out and the holder can go back.
    for (std::size_t k = 0; k < holder.childCount() && k < 2; ++k) {
        if (Playing(holder.GetChild(k))) {
            presentation::WakeAfterAnimation(engine(), 0.0);
            return;
        }
    }
}
