#pragma once
// The components that start the three analytics clients.
#include "platform/engine/component.hpp"

namespace VelkoLib {

// Starts the TalkingData session once per process; stops it when destroyed.
class Statistics : public engine::Component {
  public:
    static Statistics* instance() { return instance_; }
    static inline bool started = false;
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline Statistics* instance_ = nullptr;
};

// Initialises Facebook app events and reports the app activation, at
// creation and whenever the app returns from the background.
class FacebookAnalytics : public engine::Component {
  public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Activate();
};

// Starts AppsFlyer with the developer key unless it is a placeholder.
class AppsFlyerSetup : public engine::Component {
  public:
    static constexpr const char* kCallbackObject = "AppsFlyerTrackerCallbacks";
    void Start() override;
};

}  // namespace VelkoLib
