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
    // so that the endless cycle never keeps the scene from settling.
    float waited_ = 0.0f;
};

}  // namespace VelkoLib
