/*
 * Runs one interstitial, one rewarded video and one banner behind a process-wide object, reporting
 * everything as text events through Send to a single receiver. InitializeSdk must come before the
 * preload calls and also starts the banner load. The banner appears once it is both loaded and
 * wanted, in whichever order that happens.
 */
#include "platform/ads/applovin_client.hpp"

#include "platform/ads/fire.hpp"

namespace adsdk::applovin {

namespace {
constexpr const char* kNetwork = "applovin";
constexpr const char* kTitle = "AppLovin";

std::unique_ptr<AppLovin>& Slot() {
    static std::unique_ptr<AppLovin> slot;
    return slot;
}
}  // namespace

AppLovin& AppLovin::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new AppLovin());
    return *slot;
}

void AppLovin::ResetInstance() { Slot().reset(); }

AppLovin::AppLovin()
    : inter_(kNetwork, kTitle, AdKind::Interstitial),
      video_(kNetwork, kTitle, AdKind::RewardedVideo),
      banner_(kNetwork, kTitle, AdKind::Banner) {}

// Without a receiver the event is dropped, so the listener should be set before InitializeSdk to
// be sure of the banner events.
void AppLovin::Send(const std::string& event) { Fire(receiver_, event); }

void AppLovin::InitializeSdk() {
    if (initialized_) return;
    initialized_ = true;
    // The client fetches a banner as soon as it starts.
    banner_.Load([this](bool filled, const std::string&) {
        // Set before the event, so that a receiver calling ShowAd from LOADEDBANNER gets its
        // banner at once. The wish is read after the event, so a HideAd from the receiver counts
        // too.
        bannerLoaded_ = filled;
        Send(filled ? "LOADEDBANNER" : "LOADBANNERFAILED");
        if (filled && bannerWanted_) ShowAd(AD_POSITION_CENTER, AD_POSITION_BOTTOM);
    });
}

void AppLovin::SetUnityAdListener(const std::string& objectName, Receiver receiver) {
    listenerName_ = objectName;
    receiver_ = std::move(receiver);
}

void AppLovin::PreloadInterstitial() {
    // Before initialisation the request is ignored without any event.
    if (!initialized_) return;
    inter_.Load([this](bool filled, const std::string&) {
        Send(filled ? "LOADEDINTER" : "LOADINTERFAILED");
    });
}

void AppLovin::ShowInterstitial() {
    ShowCallbacks callbacks;
    callbacks.closed = [this](bool) { Send("HIDDENINTER"); };
    if (inter_.Show(std::move(callbacks))) {
        Send("DISPLAYEDINTER");
    } else {
        Send("INTERFAILEDTODISPLAY");
    }
}

void AppLovin::LoadRewardedInterstitial() {
    if (!initialized_) return;
    video_.Load([this](bool filled, const std::string&) {
        Send(filled ? "LOADEDREWARDED" : "LOADREWARDEDFAILED");
    });
}

// A full view sends REWARDAPPROVEDINFO and later HIDDENREWARDED; one closed early sends
// USERCLOSEDEARLY just before HIDDENREWARDED.
void AppLovin::ShowRewardedInterstitial() {
    ShowCallbacks callbacks;
    callbacks.completed = [this] { Send("REWARDAPPROVEDINFO"); };
    callbacks.closed = [this](bool completed) {
        if (!completed) Send("USERCLOSEDEARLY");
        Send("HIDDENREWARDED");
    };
    if (video_.Show(std::move(callbacks))) {
        Send("DISPLAYEDREWARDED");
    } else {
        Send("REWARDEDFAILEDTODISPLAY");
    }
}

void AppLovin::ShowAd(float, float) {
    // Noted even when nothing is loaded yet, so the load callback can show the banner later. The
    // position arguments are ignored.
    bannerWanted_ = true;
    if (!bannerLoaded_) return;
    if (SandboxAds* ads = SandboxAds::Get()) {
        // Repeated calls must not send DISPLAYEDBANNER twice for a banner already up.
        if (!ads->BannerShown(kNetwork)) {
            ads->ShowBanner(kNetwork, kTitle);
            Send("DISPLAYEDBANNER");
        }
    }
}

void AppLovin::HideAd() {
    // Cleared first, so a load still under way will not show the banner.
    bannerWanted_ = false;
    if (SandboxAds* ads = SandboxAds::Instance()) {
        if (ads->BannerShown(kNetwork)) {
            ads->HideBanner(kNetwork);
            Send("HIDDENBANNER");
        }
    }
}

}  // namespace adsdk::applovin
