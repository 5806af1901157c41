/*
 * Gives each placement its own SandboxUnit and forwards that unit's load and show results to the
 * handlers set on the object. Callers load first, then call Show, whose result tells whether the
 * ad was accepted. The banner view differs: it keeps its own loaded flag and is shown or hidden
 * through SandboxAds according to a vertical position.
 */
#include "platform/ads/audience_network_client.hpp"

#include "platform/ads/fire.hpp"
#include "platform/engine/engine.hpp"

namespace adsdk::fan {

namespace {
constexpr const char* kNetwork = "facebook";
constexpr const char* kTitle = "Audience Network";
}  // namespace

InterstitialAd::InterstitialAd(std::string placementId)
    : placementId_(std::move(placementId)), unit_(kNetwork, kTitle, AdKind::Interstitial) {}

// Callbacks handed to the unit capture this, hence the invalidation before the object goes.
InterstitialAd::~InterstitialAd() { unit_.Invalidate(); }

// The owner is not used or stored.
void InterstitialAd::Register(engine::GameObject&) {}

void InterstitialAd::LoadAd() {
    unit_.Load([this](bool filled, const std::string& error) {
        FireLoadResult(filled, error, InterstitialAdDidLoad, InterstitialAdDidFailWithError);
    });
}

bool InterstitialAd::Show() {
    ShowCallbacks callbacks;
    callbacks.closed = [this](bool) { Fire(InterstitialAdDidClose); };
    // On refusal the return value is the only signal; no handler fires.
    if (!unit_.Show(std::move(callbacks))) return false;
    // The impression is logged once the ad is on screen.
    unit_.Soon([this] { Fire(InterstitialAdWillLogImpression); });
    return true;
}

RewardedVideoAd::RewardedVideoAd(std::string placementId)
    : placementId_(std::move(placementId)), unit_(kNetwork, kTitle, AdKind::RewardedVideo) {}

RewardedVideoAd::~RewardedVideoAd() { unit_.Invalidate(); }

void RewardedVideoAd::Register(engine::GameObject&) {}

void RewardedVideoAd::LoadAd() {
    unit_.Load([this](bool filled, const std::string& error) {
        FireLoadResult(filled, error, RewardedVideoAdDidLoad, RewardedVideoAdDidFailWithError);
    });
}

bool RewardedVideoAd::Show() {
    ShowCallbacks callbacks;
    // Completion fires both success events, DidSucceed first, whereas closing reports only
    // DidClose, however the view ended.
    callbacks.completed = [this] {
        Fire(RewardedVideoAdDidSucceed);
        Fire(RewardedVideoAdComplete);
    };
    callbacks.closed = [this](bool) { Fire(RewardedVideoAdDidClose); };
    if (!unit_.Show(std::move(callbacks))) return false;
    unit_.Soon([this] { Fire(RewardedVideoAdWillLogImpression); });
    return true;
}

AdView::AdView(std::string placementId)
    : placementId_(std::move(placementId)), unit_(kNetwork, kTitle, AdKind::Banner) {}

AdView::~AdView() {
    // Banners are addressed by network name, not by view, so this hides whichever Audience Network
    // banner is up.
    if (SandboxAds* ads = SandboxAds::Instance()) ads->HideBanner(kNetwork);
    unit_.Invalidate();
}

void AdView::Register(engine::GameObject&) {}

void AdView::LoadAd() {
    unit_.Load([this](bool filled, const std::string& error) {
        // Stored before the handlers run, so AdViewDidLoad may call Show straight away.
        hasAd_ = filled;
        FireLoadResult(filled, error, AdViewDidLoad, AdViewDidFailWithError);
    });
}

// Moving the view off screen is how it gets hidden, and that still returns true; false means no
// sandbox or no loaded ad. On a screen 1280 high, y = 1280 shows the banner and 1281 hides it.
bool AdView::Show(double y) {
    SandboxAds* ads = SandboxAds::Get();
    if (!ads || !hasAd_) return false;
    const double screenHeight = ads->engine().screenSize().y;
    if (y > screenHeight) {
        ads->HideBanner(kNetwork);
    } else {
        ads->ShowBanner(kNetwork, kTitle);
    }
    return true;
}

}  // namespace adsdk::fan
