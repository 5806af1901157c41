#pragma once
// The Audience Network set-up: three Audience Network slots and three AdMob
// backup slots, served in the order FB1, AM1, FB2, AM2, FB3, AM3.
#include <memory>

#include "platform/engine/component.hpp"
#include "velkolib/ads/admob_ads.hpp"
#include "velkolib/ads/facebook_ads.hpp"

namespace VelkoLib {

class FacebookSetup : public engine::Component {
  public:
    static FacebookSetup* Instance() { return instance_; }
    static bool isSetup;

    std::unique_ptr<FacebookAds> fbAds1, fbAds2, fbAds3;
    std::unique_ptr<AdmobAds> amAds1, amAds2, amAds3;

    bool Disable() const;
    void Init();
    bool BannerReady() const;
    void ShowBanner();
    void HiddenBanner();
    bool InterReady() const;
    void ShowInter();
    void LoadInter();
    bool VideoReady() const;
    void ShowVideo();
    void LoadVideo();
    bool FBInterReady(int i) const;
    bool FBVideoReady(int i) const;
    bool AdmobInterReady(int i) const;
    bool AdmobVideoReady(int i) const;

    FacebookAds* FB(int i) const;
    AdmobAds* AM(int i) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    static FacebookSetup* instance_;
};

}  // namespace VelkoLib
