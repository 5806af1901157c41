#pragma once
// Our substitute of the Audience Network client: interstitials and rewarded
// videos per placement, registered on a game object, and a banner view.
#include <functional>
#include <string>

#include "platform/ads/sandbox_unit.hpp"

namespace engine {
class GameObject;
}

namespace adsdk::fan {

class InterstitialAd {
  public:
    explicit InterstitialAd(std::string placementId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    std::function<void()> InterstitialAdDidLoad;
    std::function<void(const std::string& error)> InterstitialAdDidFailWithError;
    std::function<void()> InterstitialAdWillLogImpression;
    std::function<void()> InterstitialAdDidClick;
    std::function<void()> InterstitialAdDidClose;

    void Register(engine::GameObject& owner);
    void LoadAd();
    bool IsValid() const { return unit_.loaded(); }
    // False when the ad is not loaded or could not be shown.
    bool Show();

  private:
    std::string placementId_;
    SandboxUnit unit_;
};

class RewardedVideoAd {
  public:
    explicit RewardedVideoAd(std::string placementId);
    ~RewardedVideoAd();
    RewardedVideoAd(const RewardedVideoAd&) = delete;
    RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;

    std::function<void()> RewardedVideoAdDidLoad;
    std::function<void(const std::string& error)> RewardedVideoAdDidFailWithError;
    std::function<void()> RewardedVideoAdWillLogImpression;
    std::function<void()> RewardedVideoAdDidClick;
    std::function<void()> RewardedVideoAdDidSucceed;
    std::function<void()> RewardedVideoAdComplete;
    std::function<void()> RewardedVideoAdDidClose;

    void Register(engine::GameObject& owner);
    void LoadAd();
    bool IsValid() const { return unit_.loaded(); }
    bool Show();

  private:
    std::string placementId_;
    SandboxUnit unit_;
};

// A banner view shown at a vertical position; above the screen height it is off screen.
class AdView {
  public:
    explicit AdView(std::string placementId);
    ~AdView();
    AdView(const AdView&) = delete;
    AdView& operator=(const AdView&) = delete;

    std::function<void()> AdViewDidLoad;
    std::function<void(const std::string& error)> AdViewDidFailWithError;

    void Register(engine::GameObject& owner);
    void LoadAd();
    bool Show(double y);

  private:
    std::string placementId_;
    SandboxUnit unit_;
    bool hasAd_ = false;
};

struct AdUtility {
    // Height of a standard banner in pixels.
    static double height() { return 50.0; }
};

}  // namespace adsdk::fan
