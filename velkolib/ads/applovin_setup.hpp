#pragma once
// The AppLovin set-up, driven by the client's text events.
#include <string>

#include "platform/engine/component.hpp"

namespace VelkoLib {

class AppLovinSetup : public engine::Component {
  public:
    static AppLovinSetup* Instance() { return instance_; }
    static bool isSetup;
    bool bannerReady = false;

    bool Disable() const;
    void Init();
    void onAppLovinEventReceived(const std::string& ev);

    void Awake() override;
    void OnDestroy() override;

  private:
    static AppLovinSetup* instance_;
};

// ironSource and Chartboost only record that they were initialised.
class IronSourceSetup : public engine::Component {
  public:
    static IronSourceSetup* instance() { return instance_; }
    static bool isSetup;
    bool Disable() const;
    void Init();
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    static IronSourceSetup* instance_;
};

class ChartboostSetup : public engine::Component {
  public:
    static ChartboostSetup* instance() { return instance_; }
    static bool isSetup;
    bool Disable() const;
    void Init();
    void Awake() override;
    void OnDestroy() override;

  private:
    static ChartboostSetup* instance_;
};

// Asks for a banner when its scene object starts.
class BannerShow : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
};

}  // namespace VelkoLib
