#pragma once
// Particle burst as state: emission on or off, start colour, playing or
// stopped, and a small deterministic simulation the front end draws. It uses
// its own generator so effects never disturb the game's random source.
#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    Color color = Color::White();
};

class ParticleSystem : public Cloneable<ParticleSystem> {
  public:
    bool playOnAwake = true;
    bool loop = false;
    float duration = 1.0f;
    bool emissionEnabled = true;
    float rateOverTime = 0.0f;  // particles per second while playing
    int burstCount = 20;        // emitted at once when played
    Color startColor = Color::White();
    float startLifetime = 0.8f;
    float startSpeed = 4.0f;
    float startSize = 0.25f;
    float gravity = 0.0f;  // world units per second², pulls down
    // Emission shape: particles start within this box around the object.
    Vec2 shapeSize{0.0f, 0.0f};
    // Direction of travel in degrees (0 = up); spread around it.
    float direction = 0.0f;
    float spread = 360.0f;
    int maxParticles = 300;

    void Play();
    // Stops emitting; live particles fade out unless clear.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits count particles now.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && emissionEnabled; }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;

  private:
    float NextUnit();  // uniform in [0, 1)
    // A frame when the particles next move, a particle is next emitted or
    // the play ends.
    void AskForNextFrame();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::uint32_t state_ = 0x9e3779b9u;
};

}  // namespace engine
