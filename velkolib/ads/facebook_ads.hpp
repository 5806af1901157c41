#pragma once
// One Audience Network slot ("N1".."N3"): an interstitial and a rewarded
// video, created again once their loaded flag has gone false.
#include <memory>
#include <string>

#include "platform/ads/audience_network_client.hpp"

namespace engine {
class GameObject;
}

namespace VelkoLib {

class FacebookAds {
  public:
    FacebookAds(engine::GameObject* owner, std::string bannerId, std::string interId,
                std::string videoId, std::string adName);
    FacebookAds(const FacebookAds&) = delete;
    FacebookAds& operator=(const FacebookAds&) = delete;

    void InitInter();
    void LoadInter() { InitInter(); }
    // Loaded and not on screen.
    bool InterReady() const { return isInterLoaded && !interShowing; }
    void ShowInter();
    void InitVideo();
    void LoadVideo() { InitVideo(); }
    bool VideoReady() const { return isVideoLoaded && !videoShowing; }
    void ShowVideo();
    void ShowBanner();
    void HiddenBanner();
    bool bannerReady() const { return isBannerLoaded; }

    const std::string& name() const { return adName; }

    std::string BANNER_ID, INTER_ID, VIDEO_ID;
    std::unique_ptr<adsdk::fan::AdView> bannerView;
    std::unique_ptr<adsdk::fan::InterstitialAd> interstitialAd;
    std::unique_ptr<adsdk::fan::RewardedVideoAd> rewardedVideoAd;
    bool isBannerLoaded = false;
    bool isInterLoaded = false;
    bool isVideoLoaded = false;
    bool isReward = false;
    // From the show to the close: the ad on screen is never created again.
    bool interShowing = false;
    bool videoShowing = false;
    engine::GameObject* gameObject = nullptr;
    std::string adName;

  private:
    std::string OwnerName() const;
};

}  // namespace VelkoLib
