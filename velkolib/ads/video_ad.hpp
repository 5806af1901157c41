#pragma once
// Rewarded videos: readiness, the network draw, the loading panel and the
// reward and failure callbacks of one show.
//
// Callbacks belong to one show: SetRewardCallback / SetFailCallback arm the
// next ShowADVideo (none set means none), the show takes them over, and they
// are dropped once one of them ran and whenever the scene that set them
// unloads.
#include <functional>
#include <string>
#include <vector>

#include "velkolib/ads/ad_draw.hpp"
#include "velkolib/ads/open_watch.hpp"
#include "velkolib/config/ad_type.hpp"
#include "velkolib/frame/common_ui.hpp"

namespace VelkoLib {

enum class CallbackType { RewardCallback = 0, ReliveCallBack = 1 };

class VideoAD : public CommonUI {
  public:
    using VideoCallback = std::function<void()>;

    // The live component, or nullptr (no lazy creation).
    static VideoAD* instance() { return videoInstance; }

    // Any rewarded video ready; false when no VideoAD exists.
    static bool VideoReady();
    static void SetRewardCallback(VideoCallback fn);
    static void SetFailCallback(VideoCallback fn);
    static void SetReliveCallback(VideoCallback fn);
    // Shows a video for a position ("RewardedRelive", "RewardedTips", ...).
    // Without a VideoAD the failure callback runs at once.
    static void ShowADVideo(const std::string& position);
    // The network layer: the reward was earned / the video failed or was skipped.
    static void RewardedVideoCallback();
    static void RewardVideoFail();
    // The network layer: the video is on screen. A show that has not opened
    // within OpenWatch::kOpenSeconds counts as failed.
    static void VideoOpened();
    // Drops every callback (scene unload).
    static void ClearCallbacks();

    static bool IsRewardVideoReady(AdType type);
    static bool IsRewardVideoReady(int type) {
        return IsRewardVideoReady(static_cast<AdType>(type));
    }
    static int GetVideoAmount(int type);
    static void PreLoadVideo(AdType type);
    static void PreLoadVideo(int type) { PreLoadVideo(static_cast<AdType>(type)); }
    static void PreLoadVideo();
    // Hides the loading panel (network result handlers).
    static void HideLoading();

    void GenVersionAdGroup();
    AdType GenRewardVideo();
    AdType GenVideoSub(const std::vector<VersionAd>& list);
    bool IsVideoGroupReady(const std::string& key) const;
    bool IsVideoGroup1Ready() const { return IsVideoGroupReady("1"); }
    bool IsVideoGroup2Ready() const { return IsVideoGroupReady("2"); }
    bool IsVideoGroup3Ready() const { return IsVideoGroupReady("3"); }

    CallbackType callbackType = CallbackType::RewardCallback;
    static AdType videoIndex;
    AdGroups videoDict;
    std::string currVideoName = "0";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Resets the class-wide state (tests).
    static void ResetClassState();

  private:
    void CheckAD(const std::string& position);
    static void RunFail();

    OpenWatch openWatch_;

    static VideoAD* videoInstance;
    // Armed for the next show.
    static VideoCallback nextReward, nextRelive, nextFail;
    // Of the show in progress.
    static VideoCallback rewardCallback, reliveCallback, failRewardCallback;
};

}  // namespace VelkoLib
