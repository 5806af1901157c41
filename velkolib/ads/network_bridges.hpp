#pragma once
// One thin bridge per ad network between the ad manager and the network
// set-ups. Most operations test the network's enable flag first, so a
// disabled network stays silent. Chartboost, ironSource, Vungle and UPLTV are
// inert here: they answer not-ready and ignore show and load.
#include <string>

#include "velkolib/ads/ad_network.hpp"

namespace VelkoLib {

class AdmobBridge final : public AdNetwork {
  public:
    static AdmobBridge& instance();
    void Init() override;
    bool BannerReady() const override;
    void BannerShow(int yOffset) override;
    void RemoveBanner() override;
    void BannerPreLoad() override;
    bool InterReady() const override;
    void ShowInter() override;
    void InterPreLoad() override;
    bool VideoReady() const override;
    void ShowVideo() override;
    void VideoPreLoad() override;
    std::string InterAdapterName() const;
    std::string VideoAdapterName() const;
};

class FBAudienceBridge final : public AdNetwork {
  public:
    static FBAudienceBridge& instance();
    void Init() override;
    bool BannerReady() const override;
    void BannerShow(int yOffset) override;
    void RemoveBanner() override;
    bool InterReady() const override;
    void ShowInter() override;
    void InterPreLoad() override;
    bool VideoReady() const override;
    void ShowVideo() override;
    void VideoPreLoad() override;
    bool FBInterReady(int i) const;
    bool FBVideoReady(int i) const;
    bool AdmobInterReady(int i) const;
    bool AdmobVideoReady(int i) const;
};

class ApplovinBridge final : public AdNetwork {
  public:
    static ApplovinBridge& instance();
    bool Disable() const;
    void Init() override;
    bool BannerReady() const override;
    void BannerShow(int yOffset) override;
    void RemoveBanner() override;
    bool InterReady() const override;
    void ShowInter() override;
    void InterPreLoad() override;
    bool VideoReady() const override;
    void ShowVideo() override;
    void VideoPreLoad() override;
};

class UnityAdsBridge final : public AdNetwork {
  public:
    static UnityAdsBridge& instance();
    bool Disable() const;
    void Init() override;
    bool InterReady() const override;
    void ShowInter() override;
    bool VideoReady() const override;
    void ShowVideo() override;
};

// Inert networks: only their initialisers do anything.
class ChartboostBridge final : public AdNetwork {
  public:
    static ChartboostBridge& instance();
    void Init() override;
};

class IronsrcBridge final : public AdNetwork {
  public:
    static IronsrcBridge& instance();
    void Init() override;
};

class UPLTVBridge final : public AdNetwork {
  public:
    static UPLTVBridge& instance();
};

class VungleBridge final : public AdNetwork {
  public:
    static VungleBridge& instance();
};

}  // namespace VelkoLib
