#pragma once
// The platform bridge: network enable flags and a few device queries.
#include <array>
#include <string>

namespace VelkoLib {

class AdBridge {
  public:
    static AdBridge& instance();
    static void ResetInstance();

    // > 0 means enabled; AdMob (1) and Audience Network (7) start enabled.
    std::array<int, 10> adEnableAndroid{0, 1, 0, 0, 0, 0, 0, 1, 0, 0};

    // The flag of a network; 0 for an id outside 0..9.
    int IsAdEnable(int adTypeIndex) const;
    // Enables a network for good; ids outside 0..9 are ignored.
    void SetAdEnable(int adTypeIndex);

    // True while a full-screen ad is on screen.
    static bool IsAding();
    // Releases the ad-showing flag (0.5 s later); play screens call it when they open.
    static void UnlockAding();

    std::string GetBuildNumber() const;
    float GetScreenScale() const { return 2.0f; }
    // The preferred rewarded-video network (Audience Network).
    int GetTestAdVideo() const { return 7; }
    int GetTestAdInter() const { return -1; }
    int isChineseLanguge() const { return 1; }
    int DeviceBannerSizeWidth() const { return 0; }
    int DeviceBannerPositionY() const { return 0; }
    bool isIphoneXDevice() const { return false; }
    void FIRtrack(const std::string&) const {}
    void FIRtrackKeyValue(const std::string&, const std::string&, const std::string&) const {}
    void IOSMoreGameCheck() const {}
    void ImpactFeedBack() const {}
    void RequestReview() const {}
    void DialogBox(const std::string&, const std::string&) const {}

  private:
    AdBridge() = default;
};

}  // namespace VelkoLib
