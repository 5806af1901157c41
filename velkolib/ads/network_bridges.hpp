#pragma once
// One thin bridge per ad network between the ad manager and the network
// set-ups. Most operations test the network's enable flag first, so a
// disabled network stays silent. Chartboost, ironSource, Vungle and UPLTV are
// inert here: they answer not-ready and ignore show and load.
#include <string>

namespace VelkoLib {

class AdmobBridge {
  public:
    static AdmobBridge& instance();
    void Init();
    bool BannerReady() const;
    void BannerShow(int yOffset, float alpha = 1.0f);
    void RemoveBanner();
    void BannerPreLoad();
    bool InterReady() const;
    void ShowInter();
    void InterPreLoad();
    bool VideoReady() const;
    void ShowVideo();
    void VideoPreLoad();
    std::string InterAdapterName() const;
    std::string VideoAdapterName() const;
};

class FBAudienceBridge {
  public:
    static FBAudienceBridge& instance();
    void Init();
    bool BannerReady() const;
    void BannerShow();
    void RemoveBanner();
    bool InterReady() const;
    void ShowInter();
    void InterPreLoad();
    bool VideoReady() const;
    void ShowVideo();
    void VideoPreLoad();
    bool FBInterReady(int i) const;
    bool FBVideoReady(int i) const;
    bool AdmobInterReady(int i) const;
    bool AdmobVideoReady(int i) const;
};

class ApplovinBridge {
  public:
    static ApplovinBridge& instance();
    bool Disable() const;
    void Init();
    bool BannerReady() const;
    void BannerShow();
    void RemoveBanner();
    bool InterReady() const;
    void ShowInter();
    void InterPreLoad();
    bool VideoReady() const;
    void ShowVideo();
    void VideoPreLoad();
};

class UnityAdsBridge {
  public:
    static UnityAdsBridge& instance();
    bool Disable() const;
    void Init();
    bool InterReady() const;
    void ShowInter();
    bool VideoReady() const;
    void ShowVideo();
};

class ChartboostBridge {
  public:
    static ChartboostBridge& instance();
    void Init();
    bool InterReady() const { return false; }
    void ShowInter() {}
    void InterPreLoad() {}
    bool VideoReady() const { return false; }
    void ShowVideo() {}
    void VideoPreLoad() {}
};

class IronsrcBridge {
  public:
    static IronsrcBridge& instance();
    void Init();
    bool BannerReady() const { return false; }
    void BannerShow() {}
    void RemoveBanner() {}
    void BannerPreLoad() {}
    bool InterReady() const { return false; }
    void InterShow() {}
    void InterPreLoad() {}
    bool VideoReady() const { return false; }
    void ShowVideo() {}
    void VideoPreLoad() {}
};

class UPLTVBridge {
  public:
    static UPLTVBridge& instance();
    void Init() {}
    bool BannerReady() const { return false; }
    void BannerShow(int yOffset = 0) {}
    void RemoveBanner() {}
    void BannerPreLoad() {}
    bool InterReady() const { return false; }
    void InterShow() {}
    void InterPreLoad() {}
    bool VideoReady() const { return false; }
    void ShowVideo() {}
    void VideoPreLoad() {}
};

class VungleBridge {
  public:
    static VungleBridge& instance();
    void Init() {}
    bool InterReady() const { return false; }
    void InterShow() {}
    void InterPreLoad() {}
    bool VideoReady() const { return false; }
    void ShowVideo() {}
    void VideoPreLoad() {}
};

}  // namespace VelkoLib
