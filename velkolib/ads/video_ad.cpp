/*
 * Carries a rewarded video from request to outcome. The setters fill the next slots, ShowADVideo
 * moves them into the current ones, and CheckAD draws a ready network, arms the open watch and
 * starts the show. The network answers through VideoOpened, RewardedVideoCallback or
 * RewardVideoFail, and the last two run one callback and drop the others. The callback slots are
 * static and outlive the instance, which holds the groups, the loading display and the watch.
 * Callbacks must therefore be set before ShowADVideo, once for each show.
 */
#include "velkolib/ads/video_ad.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ad_network.hpp"
#include "velkolib/ads/ad_type_name.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/scene_unload_watch.hpp"
#include "velkolib/ads/video_amount.hpp"
#include "velkolib/analytics/track_event.hpp"
#include "velkolib/frame/timer.hpp"

namespace VelkoLib {

VideoAD* VideoAD::videoInstance = nullptr;
AdType VideoAD::videoIndex = AD_UNITY;
// Two sets of slots, so that arming callbacks for the next show does not disturb those of the show
// in progress.
VideoAD::VideoCallback VideoAD::nextReward, VideoAD::nextRelive, VideoAD::nextFail;
VideoAD::VideoCallback VideoAD::rewardCallback, VideoAD::reliveCallback,
    VideoAD::failRewardCallback;

namespace {
// The line a show logs per network; networks without one never show a video.
constexpr const char* kShowVideoLog[AD_NUM] = {
    nullptr,                     // gdt
    "--show video admob ",       // admob
    "--video chartboost ready",  // chartboost
    "--show video applovin ",    // applovin
    "--show video ironsrc ",     // ironsrc
    "--show video vungle",       // vungle
    "--video unity ready",       // unity
    "--show video facebook ",    // facebook
    nullptr,                     // bytedance
    "--show video upltv ",       // upltv
};

// Takes a callback out of its slot before running it: it may set new ones.
void RunOnce(VideoAD::VideoCallback& slot) {
    VideoAD::VideoCallback fn = std::move(slot);
    // A moved-from std::function is not guaranteed to be empty, so the slot is cleared explicitly,
    // and before the call, or a callback set from within fn would be wiped.
    slot = nullptr;
    if (fn) fn();
}
}  // namespace

void VideoAD::Awake() {
    // The first instance stays the live one. OnDestroy compares before clearing, so a later
    // duplicate going away does not unset it.
    if (!videoInstance) videoInstance = this;
}

void VideoAD::Start() {
    currVideoName = "0";
    GenVersionAdGroup();
}

void VideoAD::OnDestroy() {
    if (videoInstance == this) videoInstance = nullptr;
}

void VideoAD::ResetClassState() {
    videoIndex = AD_UNITY;
    ClearCallbacks();
}

void VideoAD::ClearCallbacks() {
    // Clears both sets, so a result arriving after the scene has unloaded finds no callback and
    // does not call into destroyed objects.
    nextReward = nextRelive = nextFail = nullptr;
    rewardCallback = reliveCallback = failRewardCallback = nullptr;
}

// --- readiness and tables ---

int VideoAD::GetVideoAmount(int type) {
    return GetAmountById(VideoAmount::instance().ad_videos, type);
}

bool VideoAD::IsRewardVideoReady(AdType type) {
    // Unlike banners and interstitials, a network without video weight is not ready.
    return AdNetworkOf(type).VideoReady() && GetVideoAmount(type) > 0;
}

bool VideoAD::VideoReady() {
    if (!videoInstance) return false;
    for (int t : {AD_ADMOB, AD_UNITY, AD_CHARTBOOST, AD_IRONSRC, AD_APPLOVIN, AD_FACEBOOK}) {
        if (IsRewardVideoReady(static_cast<AdType>(t))) return true;
    }
    return false;
}

// Must run again after ad_videos changes: the draw walks videoDict, while GetVideoAmount reads the
// table directly.
void VideoAD::GenVersionAdGroup() { videoDict = GroupByKey(VideoAmount::instance().ad_videos); }

AdType VideoAD::GenVideoSub(const std::vector<VersionAd>& list) {
    return static_cast<AdType>(DrawInGroup(
        list, [](int id) { return IsRewardVideoReady(static_cast<AdType>(id)); }, EngineDraw,
        kVideoDrawLog));
}

AdType VideoAD::GenRewardVideo() {
    const int preferred = AdBridge::instance().GetTestAdVideo();
    // The preferred network skips the weighted draw but not the readiness test, so it still needs
    // a weight above zero. A negative value means no preference.
    if (preferred >= 0 && IsRewardVideoReady(static_cast<AdType>(preferred))) {
        return static_cast<AdType>(preferred);
    }
    return static_cast<AdType>(DrawOverGroups(
        videoDict, [](int id) { return IsRewardVideoReady(static_cast<AdType>(id)); }, EngineDraw,
        kVideoDrawLog));
}

bool VideoAD::IsVideoGroupReady(const std::string& key) const {
    auto it = videoDict.find(key);
    // An unknown group is not ready, the same answer as a group whose networks all lack a video.
    if (it == videoDict.end()) return false;
    for (const VersionAd& e : it->second) {
        if (IsRewardVideoReady(static_cast<AdType>(e.i))) return true;
    }
    return false;
}

// --- callbacks ---

void VideoAD::SetRewardCallback(VideoCallback fn) {
    spdlog::info("--set reward callback");
    nextReward = std::move(fn);
    // The marker ties the callback to the active scene, whose unload then drops it through
    // ClearCallbacks.
    SceneUnloadWatch::Ensure();
}

void VideoAD::SetFailCallback(VideoCallback fn) {
    nextFail = std::move(fn);
    SceneUnloadWatch::Ensure();
}

void VideoAD::SetReliveCallback(VideoCallback fn) {
    nextRelive = std::move(fn);
    SceneUnloadWatch::Ensure();
}

void VideoAD::HideLoading() {
    if (videoInstance) videoInstance->LoadingInactive();
}

void VideoAD::RunFail() {
    // The other outcomes are dropped first, so a late reward report for this show finds nothing to
    // run.
    reliveCallback = nullptr;
    rewardCallback = nullptr;
    RunOnce(failRewardCallback);
}

void VideoAD::ShowADVideo(const std::string& position) {
    // This show's callbacks are the ones armed since the last show.
    rewardCallback = std::move(nextReward);
    // A slot not armed since the last show arrives empty and so clears what the earlier show left
    // here.
    reliveCallback = std::move(nextRelive);
    failRewardCallback = std::move(nextFail);
    nextReward = nextRelive = nextFail = nullptr;
    if (!videoInstance) {
        spdlog::warn("--no VideoAD, video {} not shown", position);
        reliveCallback = rewardCallback = nullptr;
        // The game still gets an answer when no instance exists: its fail callback runs at once.
        RunOnce(failRewardCallback);
        return;
    }
    VideoAD& self = *videoInstance;
    self.LoadingActive();
    Timer& wait = Timer::createLibraryTimer("Wait10SecondFinishedTimer");
    // Fallback that takes the loading display down after ten seconds if nothing else has. It looks
    // the instance up again because the one that started the show may be gone by then.
    wait.startTiming(
        10.0f,
        [] {
            spdlog::info("--wait 10 second finished");
            if (videoInstance && videoInstance->LoadingShown()) {
                spdlog::info("--LoadingInactiv");
                videoInstance->LoadingInactive();
            }
        },
        nullptr, true, false, true);
    // Comes last because it can run the fail callback or open the video before it returns.
    self.CheckAD(position);
}

void VideoAD::CheckAD(const std::string& position) {
    videoIndex = GenRewardVideo();
    const int chosen = static_cast<int>(videoIndex);
    // The range test must precede the lookup: a draw that finds no network need not return a valid
    // index. A known network without a log line is also treated as having no video.
    const char* showLog = IsKnownNetwork(chosen) ? kShowVideoLog[chosen] : nullptr;
    if (!showLog) {
        spdlog::info("--ALL VIDEO NOT READY!");
        RunFail();
        return;
    }
    currVideoName = AdTypeShortCode(chosen);
    TrackEvent::TrackVideoShow(videoIndex);
    if (InterTiming* timing = InterTiming::Instance()) timing->ResetSaveTime();
    TrackEvent::Track("RewardedAdsPos", "Position", position);
    // Armed first: a network may open the video within its show call.
    openWatch_.Arm("VideoOpenTimer", [] {
        spdlog::warn("--video did not open within {} s, counted as failed",
                     OpenWatch::kOpenSeconds);
        HideLoading();
        RewardVideoFail();
    });
    spdlog::info("{}", showLog);
    AdNetworkOf(chosen).ShowVideo();
}

void VideoAD::VideoOpened() {
    if (videoInstance) videoInstance->openWatch_.Opened();
}

void VideoAD::RewardedVideoCallback() {
    spdlog::info("The ad was successfully shown.");
    VideoAD* self = videoInstance;
    // Stopped before any return below, or the pending timer could later count a rewarded show as
    // failed.
    if (self) self->openWatch_.Stop();
    if (self && self->callbackType == CallbackType::ReliveCallBack) {
        if (!reliveCallback) {
            spdlog::info("--rewardlive callback null ");
            return;
        }
        self->LoadingInactive();
        // Only one outcome may run per show, so the other two slots are emptied before the relive
        // callback starts.
        rewardCallback = failRewardCallback = nullptr;
        RunOnce(reliveCallback);
        return;
    }
    // For AdMob the display stays up here and comes down only once a reward callback is found;
    // other networks lose it even without one.
    if (self && videoIndex != AD_ADMOB) self->LoadingInactive();
    if (!rewardCallback) {
        spdlog::info("--reward callback null ");
        return;
    }
    spdlog::info("--exe reward callback");
    if (self) self->LoadingInactive();
    reliveCallback = failRewardCallback = nullptr;
    RunOnce(rewardCallback);
}

void VideoAD::RewardVideoFail() {
    if (videoInstance) {
        // Stopping the watch keeps a reported failure from being counted again when its timer runs
        // out. When the watch itself reports the failure, its token is already gone and this
        // changes nothing.
        videoInstance->openWatch_.Stop();
        videoInstance->RunFail();
    } else {
        reliveCallback = rewardCallback = nullptr;
        RunOnce(failRewardCallback);
    }
}

// --- preload ---

void VideoAD::PreLoadVideo(AdType type) { AdNetworkOf(type).VideoPreLoad(); }

void VideoAD::PreLoadVideo() {
    spdlog::info("--start preload video");
    // Goes through every id, ready or not; each bridge decides for itself whether to load, and the
    // inert ones ignore the call.
    for (int k = 0; k < AD_NUM; ++k) PreLoadVideo(static_cast<AdType>(k));
}

}  // namespace VelkoLib
