#pragma once
// The components that start the three analytics clients.
#include "platform/engine/component.hpp"

namespace VelkoLib {

// Starts the TalkingData session once per process; stops it when destroyed.
// Without an app key in the settings no session starts (logged once).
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
// creation and whenever the app returns from the background; not at all
// without an app id in the settings (logged once).
class FacebookAnalytics : public engine::Component {
  public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Activate();
    bool noKeyLogged_ = false;
};

// Starts AppsFlyer with the developer key unless it is a placeholder (logged).
class AppsFlyerSetup : public engine::Component {
  public:
    static constexpr const char* kCallbackObject = "AppsFlyerTrackerCallbacks";
    void Start() override;
};

}  // namespace VelkoLib
