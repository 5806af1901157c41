// The ad-show events of the analytics facade: which network (and, for the
// Audience Network set-up, which slot) served an interstitial or a video.
#include <string>

#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/network_bridges.hpp"
#include "velkolib/analytics/track_event.hpp"
#include "velkolib/config/configuration.hpp"

namespace VelkoLib {

namespace {
// A version of 3 gives "3"; 0 or less gives an empty text, so the names then carry no version.
std::string VersionSuffix() {
    return Configuration::TrackEventVersion > 0 ? std::to_string(Configuration::TrackEventVersion)
                                                : std::string();
}

// Name of the Audience Network slot that serves, in its serving order; empty
// when no slot is ready.
std::string FacebookSlotName(bool video) {
    const auto& fb = FBAudienceBridge::instance();
    const std::string v = VersionSuffix();
    // The slot number outranks the network, and within a slot Audience Network comes before AdMob.
    // With AdMob ready in slot 1 and Audience Network only in slot 2, the result is the AdMob
    // name, the version and "_N1".
    for (int i = 1; i <= 3; ++i) {
        const std::string slot = "_N" + std::to_string(i);
        if (video ? fb.FBVideoReady(i) : fb.FBInterReady(i)) {
            return std::string(AdTypeName(AD_FACEBOOK)) + v + slot;
        }
        if (video ? fb.AdmobVideoReady(i) : fb.AdmobInterReady(i)) {
            return std::string(AdTypeName(AD_ADMOB)) + v + slot;
        }
    }
    return {};
}

std::string ShowName(AdType ad, bool video) {
    const int type = static_cast<int>(ad);
    // The slot name already includes the version, and it is empty when none of the three slots is
    // ready.
    if (type == AD_FACEBOOK) return FacebookSlotName(video);
    std::string name = std::string(AdTypeName(type)) + VersionSuffix();
    if (type == AD_ADMOB) {
        const auto& admob = AdmobBridge::instance();
        name += "_" + (video ? admob.VideoAdapterName() : admob.InterAdapterName());
    }
    return name;
}
}  // namespace

void TrackEvent::AFTrackInterShow(const std::string& eventName1, const std::string& eventName2,
                                  const std::string&) {
    // Sent before readiness is checked, so this event also counts the moments when no interstitial
    // could be shown.
    AFTrack(eventName1);
    const AdsManager& ads = AdsManager::instance();
    std::string suffix;
    // The first match wins, so group 1 hides group 2 when both are ready, and "_GO" means ready
    // but in neither. With only group 2 ready, AFTrackCommonInterShow sends "InterShouldShow" and
    // then "InterShow_G2".
    if (!ads.IsInterReady()) {
        suffix = "_NO";
    } else if (ads.IsInterGroup1Ready()) {
        suffix = "_G1";
    } else if (ads.IsInterGroup2Ready()) {
        suffix = "_G2";
    } else {
        suffix = "_GO";
    }
    AFTrack(eventName2 + suffix);
}

void TrackEvent::AFTrackCommonInterShow(const std::string& timingName) {
    AFTrackInterShow("InterShouldShow", "InterShow", timingName);
}

void TrackEvent::AFTrackplayFirstInterShow(const std::string& timingName) {
    AFTrackInterShow("InterFirstShouldShow", "InterFirstShow", timingName);
}

// The name comes from what is ready at the time of the call, so call this while the serving slot
// still reports ready. An empty name sends no event.
void TrackEvent::TrackInterShow(AdType ad) {
    const std::string name = ShowName(ad, false);
    if (!name.empty()) Track("show_inter", "ad_name", name);
}

void TrackEvent::TrackVideoShow(AdType ad) {
    const std::string name = ShowName(ad, true);
    if (!name.empty()) Track("show_video", "ad_name", name);
}

}  // namespace VelkoLib
