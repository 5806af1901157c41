// The sandbox ads tell the engine while a full-screen card covers the game,
// which the headless driver's settle waits for.
#include <gtest/gtest.h>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/engine/engine.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(SandboxAdProbe, ShowingCardCountsUntilItCloses) {
    engine::Engine e;
    engine::GameObject& host = e.CreateObject("Ads");
    adsdk::SandboxAds& ads = adsdk::SandboxAds::Attach(host);
    ads.showDefaults.interDuration = 1.0f;
    EXPECT_FALSE(e.fullScreenAdShowing());
    bool closed = false;
    ASSERT_TRUE(ads.ShowCard("admob", "AdMob", adsdk::AdKind::Interstitial,
                             {nullptr, [&](bool) { closed = true; }}));
    EXPECT_TRUE(e.fullScreenAdShowing());
    for (int i = 0; i < 50; ++i) e.Step(kFrame);
    EXPECT_TRUE(e.fullScreenAdShowing());
    for (int i = 0; i < 20 && !closed; ++i) e.Step(kFrame);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(e.fullScreenAdShowing()) << "closing ends it at once";

    // A card still up when the runtime goes leaves no probe into freed memory.
    ASSERT_TRUE(ads.ShowCard("admob", "AdMob", adsdk::AdKind::Interstitial, {}));
    e.Destroy(host);
    e.Step(kFrame);
    EXPECT_FALSE(e.fullScreenAdShowing());
}

}  // namespace
