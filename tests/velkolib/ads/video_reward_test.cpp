// The reward fly-in and the Unity Ads result handlers.
#include "velkolib/ads/video_reward.hpp"

#include "ads_fixture.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace {

using VelkoLib::VideoAD;

class RewardFlyIn : public adstest::AdsFixture {};
class UnityAdsTest : public adstest::AdsFixture {};

// Counts the start and end of a fly-in, so the test can see that each hook runs exactly once.
struct Hooks : VelkoLib::RewardCallback {
    int begun = 0, ended = 0;
    void RewardBegin() override { ++begun; }
    void RewardEnd() override { ++ended; }
};

TEST_F(RewardFlyIn, CopiesFlyToTheTargetThenTheButtonHidesAndTheFlashPlays) {
    engine::GameObject& spawn = e->CreateObject("Spawn");
    engine::GameObject& coin = e->CreateObject("Coin");
    // The coin is the pattern the copies are made from. It stays inactive itself, and the copies
    // appear as children of the spawn object.
    coin.SetActive(false);
    engine::GameObject& target = e->CreateObject("Target");
    target.SetPosition({3.0f, 4.0f, 5.0f});
    engine::GameObject& button = e->CreateObject("VideoBtn");
    engine::GameObject& flash = e->CreateObject("Flash");
    flash.SetActive(false);
    auto& hooks = e->CreateObject("Hooks").AddComponent<Hooks>();
    auto& reward = e->CreateObject("Reward").AddComponent<VelkoLib::VideoReward>();
    // The component refers to its objects by id and not by pointer, so the test passes id() for
    // each one, the callback's object included.
    reward.rewardSpawnLocation = spawn.id();
    reward.reward = coin.id();
    reward.rewardTarget = target.id();
    reward.videoButton = button.id();
    reward.rewardParticle = flash.id();
    reward.rewardCallback = hooks.id();
    reward.rewardNum = 3;

    reward.RewardStart();
    EXPECT_EQ(hooks.begun, 1);
    EXPECT_EQ(spawn.childCount(), 3u);
    // The checks follow one timeline: the copies are gone by 0.8 seconds, the end hook has run and
    // the button is hidden by 1.1, and the flash is off again by 1.7.
    Seconds(0.8f);  // every copy has arrived and gone
    EXPECT_EQ(spawn.childCount(), 0u);
    Seconds(0.3f);
    EXPECT_EQ(hooks.ended, 1);
    EXPECT_FALSE(button.activeSelf());
    EXPECT_TRUE(flash.activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(flash.activeSelf());
}

TEST_F(UnityAdsTest, VideoPaysWhenFinishedAndFailsWhenSkipped) {
    Build();
    e->Step(adstest::kFrame);
    VelkoLib::AdItem item;
    item.inters = {{6, "unity", 10, 3}};  // interstitial weight enables Unity Ads
    // Facebook and AdMob are set to 0 so that Unity is the one network left with weight.
    // ShowADVideo must then pick it.
    item.videos = {{7, "facebook", 0, 1}, {1, "admob", 0, 2}, {6, "unity", 50, 2}};
    VelkoLib::AdsManager::instance().SetAdValue({item});
    Seconds(1.2f);
    ASSERT_TRUE(VideoAD::IsRewardVideoReady(VelkoLib::AD_UNITY));
    for (bool skip : {false, true}) {
        // In the first round the ad closes by itself after being watched. In the second it stays
        // open until the button is clicked, which is what makes it a skip.
        e->prefs().SetInt("sandbox.ads.autoClose", skip ? 0 : 1);
        int rewards = 0, fails = 0;
        // Both callbacks are set again in each round, because a show takes them with it and the
        // counters are local to the round.
        VideoAD::SetRewardCallback([&] { ++rewards; });
        VideoAD::SetFailCallback([&] { ++fails; });
        VideoAD::ShowADVideo("RewardedTips");
        ASSERT_EQ(VideoAD::videoIndex, VelkoLib::AD_UNITY);
        if (skip) {
            // Four seconds are enough for the close button to appear but not for the video to
            // finish.
            Seconds(4.0f);
            adsdk::SandboxAds::Instance()
                ->CurrentCard()
                ->Find("AdCloseBtn")
                ->GetComponent<engine::Button>()
                ->Click();
        } else {
            Seconds(15.2f);
        }
        e->Step(adstest::kFrame);
        EXPECT_EQ(rewards, skip ? 0 : 1);
        EXPECT_EQ(fails, skip ? 1 : 0);
        EXPECT_FALSE(VideoAD::instance()->LoadingShown());
        // The second round needs a loaded video again. Without this wait its show would find
        // nothing ready and videoIndex would not be Unity.
        Seconds(1.2f);  // the placement fills again
    }
}

}  // namespace
