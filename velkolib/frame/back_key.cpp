#include "velkolib/frame/back_key.hpp"

#include <spdlog/spdlog.h>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/games_service/games_service_overlay.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/reset_ad.hpp"

namespace VelkoLib {

bool FrameTakesBackKey(engine::Engine& e) {
    // The card itself counts too: the ad flag may be released early by a
    // release timer started before this ad was locked.
    if (AdBridge::IsAding() || adsdk::SandboxAds::FullScreenAdShowing()) {
        spdlog::info("--back key: an ad is on screen");
        return true;
    }
    engine::GameObject* welcome = Common::instance().FindObject("VelkoUI", "Continue_panel");
    if (welcome && welcome->activeInHierarchy()) {
        ResetAD::EnterForgroundShowInter();
        return true;
    }
    return engine::OverlayShown(e);
}

}  // namespace VelkoLib
