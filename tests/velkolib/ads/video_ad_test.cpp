// Rewarded videos: the preferred network, the draw, and callbacks that belong
// to one show.
#include "velkolib/ads/video_ad.hpp"

#include "ads_fixture.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/video_amount.hpp"

namespace {

using VelkoLib::VideoAD;

class VideoAdTest : public adstest::AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Build();
        Seconds(1.2f);  // every slot has loaded
    }
    // A sandbox video closes by itself after about 15 seconds. The extra 0.2 lets the close and
    // the reward pass through the frame loop.
    void WatchToTheEnd() { Seconds(15.2f); }
    // No more fills; every video already loaded is shown to its end.
    void UseUpVideos() {
        for (const char* net : {"admob", "facebook"}) {
            e->prefs().SetInt(std::string("sandbox.") + net + ".failLoad", 1);
        }
        // The limit of seven passes keeps the loop finite if a slot keeps refilling. In that case
        // the check below fails and the test does not hang.
        for (int i = 0; i < 7 && VideoAD::VideoReady(); ++i) {
            VideoAD::ShowADVideo("TestVideo");
            WatchToTheEnd();
        }
        // A failed ASSERT leaves this helper but not the test that called it, so a caller that
        // depends on the result has to check it again.
        ASSERT_FALSE(VideoAD::VideoReady());
    }
};

TEST_F(VideoAdTest, PreferredNetworkWinsWithoutADrawAndWeightZeroMeansNotReady) {
    VideoAD& video = *VideoAD::instance();
    EXPECT_TRUE(VideoAD::VideoReady());
    EXPECT_EQ(video.GenRewardVideo(), VelkoLib::AD_FACEBOOK);

    VelkoLib::AdItem item;
    item.videos = {{7, "facebook", 0, 1}};
    VelkoLib::AdsManager::instance().SetAdValue({item});
    // Facebook's videos have loaded by now, so this shows that weight 0 overrides a loaded ad.
    EXPECT_FALSE(VideoAD::IsRewardVideoReady(VelkoLib::AD_FACEBOOK));
    VideoAD::PreLoadVideo(VelkoLib::AD_ADMOB);  // the main AdMob video loads on request
    Seconds(1.1f);
    EXPECT_EQ(video.GenRewardVideo(), VelkoLib::AD_ADMOB);
}

TEST_F(VideoAdTest, WatchedVideoPaysOnceAndHidesTheLoadingPanel) {
    int reward = 0, fail = 0;
    VideoAD::SetRewardCallback([&] { ++reward; });
    VideoAD::SetFailCallback([&] { ++fail; });
    VideoAD::ShowADVideo("RewardedRelive");
    EXPECT_TRUE(VideoAD::instance()->LoadingShown());
    EXPECT_EQ(Params("talkingdata", "show_video", "ad_name"),
              std::vector<std::string>{"AD_FACEBOOK10_N1"});
    EXPECT_EQ(Params("talkingdata", "RewardedAdsPos", "Position"),
              std::vector<std::string>{"RewardedRelive"});
    WatchToTheEnd();
    EXPECT_EQ(reward, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_FALSE(VideoAD::instance()->LoadingShown());

    // The next show sets no callbacks of its own, so it has none.
    Seconds(2.0f);
    // Callbacks belong to the show they were set for. If the first pair were kept, this watched
    // video would raise the count to 2.
    VideoAD::ShowADVideo("RewardedCrazyTime");
    WatchToTheEnd();
    EXPECT_EQ(reward, 1);
}

TEST_F(VideoAdTest, AFailureCallbackDoesNotOutliveItsShow) {
    int ended = 0;
    VideoAD::SetRewardCallback([] {});
    VideoAD::SetFailCallback([&] { ++ended; });  // the revive's: ends the game
    VideoAD::ShowADVideo("RewardedRelive");
    WatchToTheEnd();
    // A later Crazy Time video with nothing ready and no failure callback of its own.
    UseUpVideos();
    // Preload rounds come 30 to 39 seconds apart, so 40 seconds contain at least one. This shows
    // that the slots stay empty even after a fresh request.
    Seconds(40.0f);  // the preload cycle asks again; nothing fills
    ASSERT_FALSE(VideoAD::VideoReady());
    VideoAD::SetRewardCallback([] {});
    VideoAD::ShowADVideo("RewardedCrazyTime");
    // The revive's failure callback was set before a show that succeeded. It has to be dropped
    // there, or this unrelated failure would end the game.
    EXPECT_EQ(ended, 0);
}

TEST_F(VideoAdTest, NothingReadyRunsTheFailureAtOnceAndTheLoadingPanelGoesAfterTenSeconds) {
    UseUpVideos();
    int fail = 0;
    VideoAD::SetFailCallback([&] { ++fail; });
    VideoAD::ShowADVideo("RewardedTips");
    EXPECT_EQ(fail, 1);
    EXPECT_TRUE(VideoAD::instance()->LoadingShown());
    // The two waits bracket the ten-second limit: the panel is still up at 9.9 seconds and gone at
    // 10.1.
    Seconds(9.9f);
    EXPECT_TRUE(VideoAD::instance()->LoadingShown());
    Seconds(0.2f);
    EXPECT_FALSE(VideoAD::instance()->LoadingShown());
}

TEST_F(VideoAdTest, ClosingBeforeTheEndIsASkip) {
    // Without this the sandbox would close the ad by itself at the end and pay the reward. The
    // close button has to do it here.
    e->prefs().SetInt("sandbox.ads.autoClose", 0);
    int reward = 0;
    VideoAD::SetRewardCallback([&] { ++reward; });
    VideoAD::ShowADVideo("RewardedTips");
    // By 3.5 seconds the close button is active, while the video is still far from its end at
    // about 15 seconds.
    Seconds(3.5f);
    engine::GameObject* card = adsdk::SandboxAds::Instance()->CurrentCard();
    ASSERT_NE(card, nullptr);
    engine::GameObject* close = card->Find("AdCloseBtn");
    ASSERT_TRUE(close && close->activeSelf());
    close->GetComponent<engine::Button>()->Click();
    Seconds(0.1f);
    EXPECT_EQ(reward, 0);
    EXPECT_EQ(adsdk::SandboxAds::Instance()->CurrentCard(), nullptr);
}

TEST_F(VideoAdTest, CallbacksGoWithTheSceneThatSetThem) {
    e->scenes().Register("A", [](engine::Engine&) {});
    e->scenes().Register("B", [](engine::Engine&) {});
    e->scenes().LoadScene("A");
    e->Step(adstest::kFrame);
    int reward = 0;
    VideoAD::SetRewardCallback([&] { ++reward; });
    VideoAD::ShowADVideo("RewardedTips");
    // The scene changes while the ad is still playing. The ad runs on to its end, but the callback
    // set in scene A must not run in B. The loading panel is not tied to the scene and still has
    // to be hidden.
    e->scenes().LoadScene("B");
    WatchToTheEnd();
    EXPECT_EQ(reward, 0);
    EXPECT_FALSE(VideoAD::instance()->LoadingShown());
}

}  // namespace
