#pragma once
// The Plus One screen with the library's tree and sandbox networks that
// always fill within half a second: rewarded videos are ready once the
// fixture is made.
#include "platform/ads/sandbox_ads.hpp"
#include "plus_one_scene_fixture.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace plus_one_test {

class PlusOneWithAds : public PlusOneScene {
  protected:
    PlusOneWithAds() {
        VelkoLib::ResetVelkoLibAdsState();
        VelkoLib::Configuration::ResetToBuiltIn();
        VelkoLib::BuildVelkoUI(e);
        auto* ads = adsdk::SandboxAds::Instance();
        for (const char* net : {"admob", "facebook", "applovin", "unity"}) {
            ads->networkDefaults[net] = adsdk::NetworkBehaviour{0.5f, 0.5f, 100, false, false};
        }
        Seconds(1.0f);  // the videos have loaded
    }
    ~PlusOneWithAds() override { VelkoLib::ResetVelkoLibAdsState(); }
};

}  // namespace plus_one_test
