#pragma once
// One AdMob backup slot ("N1".."N3") of the Audience Network set-up: an
// interstitial and a per-ad rewarded object, replaced after each close.
#include <memory>
#include <string>

#include "platform/ads/admob_client.hpp"

namespace VelkoLib {

class AdmobAds {
  public:
    AdmobAds(std::string bannerId, std::string interId, std::string videoId, std::string adName);
    AdmobAds(const AdmobAds&) = delete;
    AdmobAds& operator=(const AdmobAds&) = delete;

    void InterRequest();
    void LoadInterstitial();
    bool IsInsterstitialReady() const;
    void ShowInterstitial();
    void VideoRequest();
    void LoadVideo();
    bool IsVideoReady() const;
    void ShowVideo();
    void BannerPreLoad();
    void ShowBanner(int yOffset);
    void HideBanner();
    bool IsBannerReady() const { return bannerReady; }
    std::string AdapterInterName() const;
    std::string AdapterVideoName() const;

    const std::string& name() const { return adName; }

    std::string _bannerId, _interId, _videoId;
    std::unique_ptr<adsdk::admob::BannerView> bannerView;
    std::unique_ptr<adsdk::admob::InterstitialAd> interstitial;
    std::unique_ptr<adsdk::admob::RewardedAd> rewardedVideo;
    bool bannerReady = false;
    // From the opening event to the close: the ad on screen is never replaced.
    bool interShowing = false;
    bool videoShowing = false;
    std::string adName;

  private:
    void BannerInit();
    std::string Tail() const { return " -" + adName; }
};

}  // namespace VelkoLib
