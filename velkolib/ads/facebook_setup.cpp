/*
 * Owns six ad slots, three Audience Network and three AdMob, and presents them to callers as one
 * network. Init creates the slots from their unit ids and starts loading each one. The ready and
 * show methods walk the pairs 1 to 3, trying Audience Network before AdMob within a pair, while
 * the load methods refill slots that are not ready. Until Init has run, and after the component is
 * gone, there are no slots to serve and the queries answer false.
 */
#include "velkolib/ads/facebook_setup.hpp"

#include "platform/engine/engine.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ad_unit_code.hpp"
#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

FacebookSetup* FacebookSetup::instance_ = nullptr;
bool FacebookSetup::isSetup = false;

void FacebookSetup::Awake() {
    if (instance_ && instance_ != this) {
        engine().Destroy(*this);
        return;
    }
    instance_ = this;
}

// The check keeps a duplicate, destroyed by Awake, from resetting the live component.
void FacebookSetup::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    // The slots go with the component; a new one sets up again.
    isSetup = false;
}

bool FacebookSetup::Disable() const { return AdBridge::instance().IsAdEnable(AD_FACEBOOK) == 0; }

// Slots are numbered from 1. The result is null for an index outside 1 to 3 and also before Init,
// so callers test it unless they have just created the slots or checked readiness.
FacebookAds* FacebookSetup::FB(int i) const {
    switch (i) {
        case 1:
            return fbAds1.get();
        case 2:
            return fbAds2.get();
        case 3:
            return fbAds3.get();
        default:
            return nullptr;
    }
}

AdmobAds* FacebookSetup::AM(int i) const {
    switch (i) {
        case 1:
            return amAds1.get();
        case 2:
            return amAds2.get();
        case 3:
            return amAds3.get();
        default:
            return nullptr;
    }
}

// Works once while the network is enabled. All three slots of a kind exist before the loop that
// loads them, which is why FB(i) and AM(i) are used there without a null test.
void FacebookSetup::Init() {
    if (Disable() || isSetup) return;
    auto unit = [](const char* name) { return AdUnitCode::Get(name); };
    engine::GameObject* owner = &gameObject();
    fbAds1 = std::make_unique<FacebookAds>(owner, unit("FACEBOOK_BANNER_ID_N1"),
                                           unit("FACEBOOK_INTER_ID_N1"),
                                           unit("FACEBOOK_VIDEO_ID_N1"), "N1");
    // Only slot N1 receives a banner id, and the banner methods below accordingly use fbAds1
    // alone.
    fbAds2 = std::make_unique<FacebookAds>(owner, "", unit("FACEBOOK_INTER_ID_N2"),
                                           unit("FACEBOOK_VIDEO_ID_N2"), "N2");
    fbAds3 = std::make_unique<FacebookAds>(owner, "", unit("FACEBOOK_INTER_ID_N3"),
                                           unit("FACEBOOK_VIDEO_ID_N3"), "N3");
    for (int i = 1; i <= 3; ++i) {
        FB(i)->InitInter();
        FB(i)->InitVideo();
    }
    amAds1 =
        std::make_unique<AdmobAds>("", unit("ADMOB_INTER_ID_N1"), unit("ADMOB_VIDEO_ID_N1"), "N1");
    amAds2 =
        std::make_unique<AdmobAds>("", unit("ADMOB_INTER_ID_N2"), unit("ADMOB_VIDEO_ID_N2"), "N2");
    amAds3 =
        std::make_unique<AdmobAds>("", unit("ADMOB_INTER_ID_N3"), unit("ADMOB_VIDEO_ID_N3"), "N3");
    for (int i = 1; i <= 3; ++i) {
        AM(i)->LoadInterstitial();
        AM(i)->LoadVideo();
    }
    isSetup = true;
}

bool FacebookSetup::BannerReady() const { return fbAds1 && fbAds1->bannerReady(); }

void FacebookSetup::ShowBanner() {
    if (fbAds1) fbAds1->ShowBanner();
}

void FacebookSetup::HiddenBanner() {
    if (fbAds1) fbAds1->HiddenBanner();
}

bool FacebookSetup::FBInterReady(int i) const {
    const FacebookAds* slot = FB(i);
    return slot && slot->InterReady();
}

bool FacebookSetup::FBVideoReady(int i) const {
    const FacebookAds* slot = FB(i);
    return slot && slot->VideoReady();
}

bool FacebookSetup::AdmobInterReady(int i) const {
    const AdmobAds* slot = AM(i);
    return slot && slot->IsInsterstitialReady();
}

bool FacebookSetup::AdmobVideoReady(int i) const {
    const AdmobAds* slot = AM(i);
    return slot && slot->IsVideoReady();
}

bool FacebookSetup::InterReady() const {
    for (int i = 1; i <= 3; ++i) {
        if (FBInterReady(i) || AdmobInterReady(i)) return true;
    }
    return false;
}

bool FacebookSetup::VideoReady() const {
    for (int i = 1; i <= 3; ++i) {
        if (FBVideoReady(i) || AdmobVideoReady(i)) return true;
    }
    return false;
}

// The first ready slot in pair order is shown and the loop ends. With FB1 not ready but AM1 and
// FB2 both ready, AM1 is shown. If none is ready the call does nothing.
void FacebookSetup::ShowInter() {
    for (int i = 1; i <= 3; ++i) {
        if (FBInterReady(i)) return FB(i)->ShowInter();
        if (AdmobInterReady(i)) return AM(i)->ShowInterstitial();
    }
}

void FacebookSetup::ShowVideo() {
    for (int i = 1; i <= 3; ++i) {
        if (FBVideoReady(i)) return FB(i)->ShowVideo();
        if (AdmobVideoReady(i)) return AM(i)->ShowVideo();
    }
}

// Refills both kinds of slot, unlike ShowInter, which stops at one. An Audience Network slot on
// screen also counts as not ready, but InitInter itself returns early for it, so the showing ad is
// not replaced.
void FacebookSetup::LoadInter() {
    for (int i = 1; i <= 3; ++i) {
        if (FacebookAds* slot = FB(i); slot && !slot->InterReady()) slot->InitInter();
    }
    for (int i = 1; i <= 3; ++i) {
        if (AdmobAds* slot = AM(i); slot && !slot->IsInsterstitialReady()) slot->LoadInterstitial();
    }
}

// Same scheme as LoadInter; here InitVideo protects a video that is still showing.
void FacebookSetup::LoadVideo() {
    for (int i = 1; i <= 3; ++i) {
        if (FacebookAds* slot = FB(i); slot && !slot->VideoReady()) slot->InitVideo();
    }
    for (int i = 1; i <= 3; ++i) {
        if (AdmobAds* slot = AM(i); slot && !slot->IsVideoReady()) slot->LoadVideo();
    }
}

}  // namespace VelkoLib
