#pragma once
// Our substitute of the AppLovin client: one interstitial, one rewarded
// (incentivised) video and a banner per process; events arrive as text at
// the receiver registered by object name.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/sandbox_unit.hpp"

namespace adsdk::applovin {

class AppLovin {
  public:
    static AppLovin& Instance();
    static void ResetInstance();

    using Receiver = std::function<void(const std::string& event)>;

    // Position constants of the banner.
    static constexpr float AD_POSITION_CENTER = -10000.0f;
    static constexpr float AD_POSITION_BOTTOM = -50000.0f;

    void InitializeSdk();
    bool initialized() const { return initialized_; }
    void SetUnityAdListener(const std::string& objectName, Receiver receiver);
    const std::string& listenerName() const { return listenerName_; }

    void PreloadInterstitial();
    bool HasPreloadedInterstitial() const { return inter_.loaded(); }
    void ShowInterstitial();

    void LoadRewardedInterstitial();
    bool IsIncentInterstitialReady() const { return video_.loaded(); }
    void ShowRewardedInterstitial();

    void SetAdWidth(int width) { adWidth_ = width; }
    void ShowAd(float x, float y);
    void HideAd();

  private:
    AppLovin();
    void Send(const std::string& event);

    bool initialized_ = false;
    std::string listenerName_;
    Receiver receiver_;
    SandboxUnit inter_;
    SandboxUnit video_;
    SandboxUnit banner_;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = false;
    int adWidth_ = 0;
};

}  // namespace adsdk::applovin
