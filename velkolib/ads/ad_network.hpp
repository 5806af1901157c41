#pragma once
// One interface for every ad network, indexed by AdType. An operation that a
// network does not have answers not-ready or does nothing, so the ad manager
// and the rewarded-video flow ask every network in the same way.
namespace VelkoLib {

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // Initialises the network's SDK (when it is enabled).
    virtual void Init() {}
    virtual bool BannerReady() const { return false; }
    // Shows the banner; only AdMob and UPLTV take the vertical offset.
    virtual void BannerShow(int yOffset) {}
    virtual void RemoveBanner() {}
    virtual void BannerPreLoad() {}
    virtual bool InterReady() const { return false; }
    virtual void ShowInter() {}
    virtual void InterPreLoad() {}
    virtual bool VideoReady() const { return false; }
    virtual void ShowVideo() {}
    virtual void VideoPreLoad() {}
};

// The bridge of a network id; an inert network for gdt, bytedance and any
// id outside 0..9.
AdNetwork& AdNetworkOf(int type);

}  // namespace VelkoLib
