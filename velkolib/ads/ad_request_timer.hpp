#pragma once
// The periodic preload: every 30..39 s of game time, asks every network that
// has weight and is not loaded to load its banner, interstitial and video.
#include "platform/engine/component.hpp"

namespace VelkoLib {

class AdRequestTimer : public engine::Component {
  public:
    static AdRequestTimer* instance() { return instance_; }

    int interCheckTime = 30;

    // One preload round (what each wait ends with).
    void CheckAndPreload();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static AdRequestTimer* instance_;
    // Game time waited so far; counted here rather than as a delayed call,
    // so that the endless cycle never keeps the scene from settling. Summed
    // in double: a float sum of 1/60-s frames falls a little short of a whole
    // wait and ends it a frame late, which adds up over the rounds.
    double waited_ = 0.0;
    // A step that ends this close to the wait's end ends the wait: the steps
    // that make up a sleep add up to its length only within rounding.
    static constexpr double kEndSlack = 1e-4;
};

}  // namespace VelkoLib
