/*
 * Maps AdMob-style ad objects onto SandboxUnit, which does the loading and showing, and turns its
 * callbacks into the public event handlers. A load ends in OnAdLoaded or OnAdFailedToLoad; a
 * full-screen ad then reports its opening, any reward and its closing. Banners go to SandboxAds
 * directly, under the network name. The initialised flag and the shared rewarded video live for
 * the whole process until ResetForTests clears them.
 */
#include "platform/ads/admob_client.hpp"

#include <spdlog/spdlog.h>

#include "platform/ads/fire.hpp"

namespace adsdk::admob {

namespace {
constexpr const char* kNetwork = "admob";
constexpr const char* kTitle = "AdMob";

bool& InitializedFlag() {
    static bool initialized = false;
    return initialized;
}

// Owns the shared video; a function-local static, so it exists from the first use on, whatever the
// start-up order.
std::unique_ptr<RewardBasedVideoAd>& SharedVideo() {
    static std::unique_ptr<RewardBasedVideoAd> video;
    return video;
}

}  // namespace

// The app id is not kept; only its length goes to the log.
void Initialize(const std::string& appId) {
    InitializedFlag() = true;
    spdlog::debug("sandbox admob initialised ({} chars of app id)", appId.size());
}

bool IsInitialized() { return InitializedFlag(); }

// Destroys the shared video too, so references taken earlier from RewardBasedVideoAd::Instance()
// must not be used afterwards.
void ResetForTests() {
    InitializedFlag() = false;
    RewardBasedVideoAd::ResetInstance();
}

std::optional<std::string> SandboxAdapterName() {
    SandboxAds* ads = SandboxAds::Get();
    if (!ads) return std::nullopt;
    std::string name = ads->Text("sandbox.admob.adapter");
    if (name.empty()) return std::nullopt;
    return name;
}

// --- banner ---

BannerView::BannerView(std::string unitId, AdSize, AdPosition)
    : unitId_(std::move(unitId)), unit_(kNetwork, kTitle, AdKind::Banner) {}

// The load callback captures this, so the unit is invalidated before the view goes.
BannerView::~BannerView() { Destroy(); }

// Show and LoadAd may come in either order: shown_ remembers the wish until an ad arrives, hasAd_
// remembers the ad until Show is called. Both the flag and the banner are settled before the event
// fires, since the handler may destroy the view and no member may be touched after it.
void BannerView::LoadAd(const AdRequest&) {
    unit_.Load([this](bool filled, const std::string& error) {
        hasAd_ = filled;
        if (filled) {
            if (shown_) {
                if (SandboxAds* ads = SandboxAds::Get()) ads->ShowBanner(kNetwork, kTitle);
            }
            Fire(OnAdLoaded);
        } else {
            Fire(OnAdFailedToLoad, error);
        }
    });
}

void BannerView::Show() {
    shown_ = true;
    // The view is visible at once; it has content once an ad has loaded.
    if (hasAd_) {
        if (SandboxAds* ads = SandboxAds::Get()) ads->ShowBanner(kNetwork, kTitle);
    }
}

void BannerView::Hide() {
    shown_ = false;
    if (SandboxAds* ads = SandboxAds::Instance()) ads->HideBanner(kNetwork);
}

void BannerView::Destroy() {
    // Hide also clears shown_, so a later load does not bring the banner up until Show is called
    // again.
    Hide();
    unit_.Invalidate();
    hasAd_ = false;
}

// --- interstitial ---

InterstitialAd::InterstitialAd(std::string unitId)
    : unitId_(std::move(unitId)), unit_(kNetwork, kTitle, AdKind::Interstitial) {}

InterstitialAd::~InterstitialAd() { unit_.Invalidate(); }

void InterstitialAd::LoadAd(const AdRequest&) {
    unit_.Load([this](bool filled, const std::string& error) {
        FireLoadResult(filled, error, OnAdLoaded, OnAdFailedToLoad);
    });
}

void InterstitialAd::Show() {
    ShowCallbacks callbacks;
    callbacks.closed = [this](bool) { Fire(OnAdClosed); };
    // A refused show fires no event at all, so callers should check IsLoaded first.
    if (unit_.Show(std::move(callbacks))) Fire(OnAdOpening);
}

void InterstitialAd::Destroy() { unit_.Invalidate(); }

std::optional<std::string> InterstitialAd::MediationAdapterClassName() const {
    return unit_.loaded() ? SandboxAdapterName() : std::nullopt;
}

// --- shared rewarded video ---

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    auto& video = SharedVideo();
    // The constructor is private, which rules out make_unique here.
    if (!video) video.reset(new RewardBasedVideoAd());
    return *video;
}

void RewardBasedVideoAd::ResetInstance() { SharedVideo().reset(); }

RewardBasedVideoAd::RewardBasedVideoAd() : unit_(kNetwork, kTitle, AdKind::RewardedVideo) {}

// Neither the request nor the unit id affects the load.
void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string&) {
    unit_.Load([this](bool filled, const std::string& error) {
        FireLoadResult(filled, error, OnAdLoaded, OnAdFailedToLoad);
    });
}

// The reward comes either on completion, before OnAdClosed, or right after OnAdClosed when the
// setting asks for it. The setting is read once and captured by value, so both callbacks agree and
// one showing cannot pay twice or miss its reward if the setting changes meanwhile.
void RewardBasedVideoAd::Show() {
    SandboxAds* ads = SandboxAds::Get();
    const bool rewardAfterClose = ads && ads->Flag("sandbox.admob.rewardAfterClose", false);
    ShowCallbacks callbacks;
    callbacks.completed = [this, rewardAfterClose] {
        if (!rewardAfterClose) Fire(OnAdRewarded, Reward{});
    };
    callbacks.closed = [this, rewardAfterClose](bool completed) {
        Fire(OnAdClosed);
        if (completed && rewardAfterClose) Fire(OnAdRewarded, Reward{});
    };
    if (unit_.Show(std::move(callbacks))) {
        Fire(OnAdOpening);
        Fire(OnAdStarted);
    }
}

std::optional<std::string> RewardBasedVideoAd::MediationAdapterClassName() const {
    return unit_.loaded() ? SandboxAdapterName() : std::nullopt;
}

// --- per-ad rewarded object ---

RewardedAd::RewardedAd(std::string unitId)
    : unitId_(std::move(unitId)), unit_(kNetwork, kTitle, AdKind::RewardedVideo) {}

void RewardedAd::LoadAd(const AdRequest&) {
    unit_.Load([this](bool filled, const std::string& error) {
        FireLoadResult(filled, error, OnAdLoaded, OnAdFailedToLoad);
    });
}

void RewardedAd::Show() {
    ShowCallbacks callbacks;
    // The reward hangs on the completed callback alone; the closed callback ignores its argument.
    callbacks.completed = [this] { Fire(OnUserEarnedReward, Reward{}); };
    callbacks.closed = [this](bool) { Fire(OnAdClosed); };
    if (unit_.Show(std::move(callbacks))) Fire(OnAdOpening);
}

std::optional<std::string> RewardedAd::MediationAdapterClassName() const {
    return unit_.loaded() ? SandboxAdapterName() : std::nullopt;
}

}  // namespace adsdk::admob
