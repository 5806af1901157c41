#pragma once
// The main AdMob network: one banner, one interstitial and the shared
// rewarded-video object. The reward is handed to the frame loop only once
// both the rewarded and the closed event have arrived, in either order.
#include <memory>
#include <string>

#include "platform/ads/admob_client.hpp"
#include "platform/engine/component.hpp"

namespace VelkoLib {

class AdmobSetup : public engine::Component {
  public:
    static AdmobSetup* Instance() { return instance_; }

    std::unique_ptr<adsdk::admob::BannerView> bannerView;
    std::unique_ptr<adsdk::admob::InterstitialAd> interstitial;
    bool bannerReady = false;
    bool admobShowFinished = false;
    bool admobClosed = false;
    bool admobReward = false;
    // From the opening event to the close: the ad on screen is never replaced.
    bool interShowing = false;
    bool videoShowing = false;

    // True when AdMob is switched off.
    bool Disable() const;
    void Init();
    void BannerInit(int size = 0);
    void BannerPreLoad();
    void ShowBanner(int yOffset);
    void HideBanner();
    bool IsBannerReady() const;
    void InterRequest();
    void LoadInterstitial();
    bool IsInsterstitialReady() const;
    void ShowInterstitial();
    void AdmobVideoSetup();
    void LoadVideo();
    bool IsVideoReady() const;
    void ShowVideo();
    std::string AdapterInterName() const;
    std::string AdapterVideoName() const;

    // Events of the shared rewarded-video object.
    void HandleRewardBasedVideoRewarded(const adsdk::admob::Reward& reward);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoClosed();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Both events of a show are in: the reward is paid on the next update.
    void HandOverReward();

    static AdmobSetup* instance_;
    bool duplicate_ = false;
    bool initialised_ = false;
};

}  // namespace VelkoLib
