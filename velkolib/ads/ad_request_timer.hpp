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
    void Start() override;
    void OnDestroy() override;

  private:
    void Schedule();
    static AdRequestTimer* instance_;
};

}  // namespace VelkoLib
