#pragma once
// The reward fly-in: copies of a reward picture fly from a spawn point to a
// target, then the video button hides and a particle flash plays.
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/object_id.hpp"

namespace engine {
class GameObject;
}

namespace VelkoLib {

// Hooks around a fly-in; both do nothing unless overridden.
class RewardCallback : public engine::Component {
  public:
    virtual void RewardBegin() {}
    virtual void RewardEnd() {}
};

class VideoReward : public engine::Component {
  public:
    // Scene objects, held by id (a destroyed one is simply absent).
    engine::ObjectId rewardSpawnLocation = engine::kNoObject;
    engine::ObjectId reward = engine::kNoObject;  // the template copied for each piece
    engine::ObjectId rewardTarget = engine::kNoObject;
    engine::ObjectId videoButton = engine::kNoObject;
    engine::ObjectId rewardParticle = engine::kNoObject;
    engine::ObjectId rewardCallback = engine::kNoObject;  // a RewardCallback component
    int rewardNum = 1;
    std::vector<engine::ObjectId> rewardObjects;

    void Awake() override;
    void RewardStart();
    void RewardFinished();
    void RewardParticleReset();

  private:
    RewardCallback* Hooks() const;
    engine::GameObject* Object(engine::ObjectId id) const;
};

// On each flying copy: moves to its target, then removes the copy.
class RewardProgress : public engine::Component {
  public:
    engine::Vec3 targetPosition{};

    void OnEnable() override;
    void Start() override;
};

}  // namespace VelkoLib
