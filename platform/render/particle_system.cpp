/*
 * Simulates short-lived particles and asks the engine for a frame only when something is due to
 * change. Play resets the clock and emits the burst; Update ages and moves the live particles,
 * drops the expired ones and emits at the steady rate while playing. AskForNextFrame works out the
 * next due moment from that state, so it must run after the state has changed.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"

namespace engine {

void ParticleSystem::Awake() {
    // Mixing in the id starts systems with different ids on different sequences, while the same id
    // repeats its own.
    state_ ^= static_cast<std::uint32_t>(id() * 2654435761u);
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    if (emissionEnabled && burstCount > 0) Emit(burstCount);
    AskForNextFrame();  // played after this frame's update, perhaps
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::NextUnit() {
    // xorshift32: cheap and reproducible per system.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Emit(int count) {
    const Vec3 origin = gameObject().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position =
            origin + Vec3{(NextUnit() - 0.5f) * shapeSize.x, (NextUnit() - 0.5f) * shapeSize.y, 0};
        const float angle = (direction + (NextUnit() - 0.5f) * spread) * kPi / 180.0f;
        const float speed = startSpeed * (0.5f + NextUnit() * 0.5f);
        p.velocity = {-std::sin(angle) * speed, std::cos(angle) * speed, 0};
        p.lifetime = startLifetime * (0.7f + NextUnit() * 0.3f);
        p.size = startSize * (0.6f + NextUnit() * 0.4f);
        p.color = startColor;
        particles_.push_back(p);
    }
    AskForNextFrame();
}

void ParticleSystem::Update() {
    const float dt = engine().time().animationDeltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;
    playTime_ += dt;
    if (emissionEnabled && rateOverTime > 0.0f) {
        // The fraction is carried over, or low rates would emit nothing: 30 per second over 0.05 s
        // adds 1.5, so one is emitted, and the 0.5 left makes the next such frame emit two.
        emitCarry_ += rateOverTime * dt;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    if (!loop && playTime_ >= duration) playing_ = false;
    AskForNextFrame();
}

void ParticleSystem::AskForNextFrame() {
    // The simulation runs on the animation clock: nothing moves while it halts.
    const Time& t = engine().time();
    if (t.animationScale <= 0.0f) return;
    const auto scaled = [&](float animationSeconds) {
        // Animation seconds become scaled-clock seconds: at scale 2, something due in 0.1 is asked
        // for within 0.05.
        engine().WakeWithin(std::max(0.0f, animationSeconds) / t.animationScale, WakeClock::Scaled);
    };
    if (!particles_.empty()) return scaled(0.0f);  // live particles move every frame
    if (!playing_) return;
    // Time until the carry reaches one: a carry of 0.5 at 10 per second gives 0.05 s.
    if (emissionEnabled && rateOverTime > 0.0f) scaled((1.0f - emitCarry_) / rateOverTime);
    if (!loop) scaled(duration - playTime_);
}

}  // namespace engine
