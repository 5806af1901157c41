/*
 * Runs the fly-in as a chain of timers: RewardStart makes the copies, RewardFinished follows one
 * second later and RewardParticleReset half a second after that. The chain does not wait for the
 * copies, which move and remove themselves through RewardProgress. Scene objects are looked up
 * again by id at each step, so one that has gone skips only its own part.
 */
#include "velkolib/ads/video_reward.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "velkolib/frame/timer.hpp"

namespace VelkoLib {

void VideoReward::Awake() {
    rewardObjects.assign(static_cast<std::size_t>(std::max(0, rewardNum)), engine::kNoObject);
}

engine::GameObject* VideoReward::Object(engine::ObjectId id) const {
    engine::GameObject* o = engine().FindObject(id);
    return o && !o->isDestroyed() ? o : nullptr;
}

// The cast gives null both for a missing component and for one of another kind, so callers need a
// single test.
RewardCallback* VideoReward::Hooks() const {
    return dynamic_cast<RewardCallback*>(engine().FindComponent(rewardCallback));
}

void VideoReward::RewardStart() {
    if (RewardCallback* hooks = Hooks()) hooks->RewardBegin();
    engine::GameObject* spawn = Object(rewardSpawnLocation);
    engine::GameObject* original = Object(reward);
    engine::GameObject* target = Object(rewardTarget);
    // A negative rewardNum counts as 0; cast directly to size_t it would become a huge size.
    rewardObjects.assign(static_cast<std::size_t>(std::max(0, rewardNum)), engine::kNoObject);
    for (auto& slot : rewardObjects) {
        // Without a spawn point or template the slots stay kNoObject, yet the timer below still
        // leads to RewardEnd.
        if (!spawn || !original) break;
        engine::GameObject& copy = engine().Instantiate(*original, spawn);
        copy.SetLocalPosition({});
        auto* progress = copy.GetComponent<RewardProgress>();
        if (!progress) progress = &copy.AddComponent<RewardProgress>();
        // Flattened to z 0, as OnEnable does with the copy's own position, so the flight stays in
        // one plane.
        if (target) progress->targetPosition = {target->position().x, target->position().y, 0.0f};
        copy.SetActive(true);
        slot = copy.id();
    }
    // A flight lasts 0.5 to 0.75 seconds, so a one-second wait outlasts flights that begin at
    // once.
    Timer::createTimer("RewardFinisheddTimer")
        .startTiming(1.0f, engine::WhileAlive(*this, [this] { RewardFinished(); }), nullptr);
}

void VideoReward::RewardFinished() {
    if (RewardCallback* hooks = Hooks()) hooks->RewardEnd();
    if (engine::GameObject* button = Object(videoButton)) button->SetActive(false);
    engine::GameObject* particle = Object(rewardParticle);
    if (!particle) return;
    particle->SetActive(true);
    Timer::createTimer("rewardParticleTimer")
        .startTiming(0.5f, engine::WhileAlive(*this, [this] { RewardParticleReset(); }), nullptr);
}

void VideoReward::RewardParticleReset() {
    if (engine::GameObject* particle = Object(rewardParticle)) particle->SetActive(false);
}

void RewardProgress::OnEnable() {
    engine::Vec3 p = gameObject().position();
    p.z = 0.0f;
    gameObject().SetPosition(p);
}

void RewardProgress::Start() {
    const engine::Vec3 p = gameObject().position();
    spdlog::info("pos {0},target {1}", fmt::format("({}, {}, {})", p.x, p.y, p.z),
                 fmt::format("({}, {}, {})", targetPosition.x, targetPosition.y, targetPosition.z));
    const float duration = engine().random().RangeFloat(0.5f, 0.75f);
    const engine::ObjectId self = gameObject().id();
    engine::MoveTo(gameObject(), targetPosition, duration)
        .SetEase(engine::Ease::InOutQuart)
        .OnComplete([self] {
            // The copy or the engine may be gone when the tween ends, so both are looked up again
            // instead of captured.
            engine::Engine* e = engine::Engine::Current();
            if (engine::GameObject* o = e ? e->FindObject(self) : nullptr) e->Destroy(*o);
        });
}

}  // namespace VelkoLib
