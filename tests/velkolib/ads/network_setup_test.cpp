// The network set-ups over the sandbox clients: AdMob's reward hand-over,
// the Audience Network serving order, adapter names, AppLovin's text events,
// the preload cycle and the analytics names of a show.
#include "ads_fixture.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ad_request_timer.hpp"
#include "velkolib/ads/adapter_name.hpp"
#include "velkolib/ads/admob_setup.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/applovin_setup.hpp"
#include "velkolib/ads/facebook_setup.hpp"
#include "velkolib/ads/network_bridges.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/analytics/track_event.hpp"

namespace {

using VelkoLib::AdmobSetup;
using VelkoLib::FacebookSetup;
using VelkoLib::VideoAD;

// Most tests here call Build() and then run 1.2 seconds of frames, long enough for start-up and
// for the slots to load. Stepping fewer frames would leave the readiness checks false for want of
// time, not because of the rule being tested.
class NetworkSetupTest : public adstest::AdsFixture {};

TEST_F(NetworkSetupTest, AdMobRewardNeedsBothEventsInEitherOrder) {
    enum Ev { Opened, Rewarded, Closed };
    struct Case {
        std::vector<Ev> events;
        int rewards;
        bool finished, closed;
    };
    // The last two flags say what is left over once the pair is judged. With Rewarded then Closed,
    // the close finds the reward, pays once and leaves both flags false. With Rewarded, Opened,
    // Closed, the opening wipes the earlier reward, so the close stands alone: nothing is paid and
    // only admobClosed stays true.
    const Case cases[] = {
        {{Rewarded, Closed}, 1, false, false},
        {{Closed, Rewarded}, 1, false, false},
        {{Closed}, 0, false, true},  // skipped: nothing, the close is remembered
        {{Rewarded}, 0, true, false},
        // A new show starts afresh: a reward left from an earlier one does not pay its skip.
        {{Rewarded, Opened, Closed}, 0, false, true},
        {{Closed, Opened, Rewarded}, 0, true, false},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once for the whole test, so each case takes the
        // fixture down and builds it again. Otherwise a flag or a callback left by one case would
        // count in the next.
        TearDown();
        SetUp();
        Build();
        Seconds(1.2f);
        AdmobSetup& admob = *AdmobSetup::Instance();
        int rewards = 0;
        VideoAD::SetRewardCallback([&] { ++rewards; });
        // The show supplies the callbacks, while the AdMob handlers are called by hand below. Only
        // two frames are stepped afterwards, far too few for a video to play to its end, so a
        // reward counted here can come only from those calls.
        VideoAD::ShowADVideo("RewardedTips");  // a show in progress, with its callbacks
        for (Ev ev : c.events) {
            if (ev == Opened) admob.HandleRewardBasedVideoOpened();
            if (ev == Rewarded) admob.HandleRewardBasedVideoRewarded({});
            if (ev == Closed) admob.HandleRewardBasedVideoClosed();
        }
        EXPECT_EQ(rewards, 0);  // handed to the frame loop
        e->Step(adstest::kFrame);
        e->Step(adstest::kFrame);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(admob.admobShowFinished, c.finished);
        EXPECT_EQ(admob.admobClosed, c.closed);
    }
}

TEST_F(NetworkSetupTest, AdMobRewardArrivingAfterTheCloseStillPays) {
    // This setting makes the sandbox send the reward after the close event, the order in which a
    // payout made at the close alone would be lost.
    e->prefs().SetInt("sandbox.admob.rewardAfterClose", 1);
    Build();
    Seconds(0.1f);
    VelkoLib::AdItem item;
    // Weight 0 takes Facebook out of the choice, which otherwise wins without a draw. The main
    // AdMob video is not among the first loads, so it has to be asked for by PreLoadVideo and
    // given time to fill before the show.
    item.videos = {{7, "facebook", 0, 1}};
    VelkoLib::AdsManager::instance().SetAdValue({item});
    VideoAD::PreLoadVideo(VelkoLib::AD_ADMOB);
    Seconds(1.2f);
    int rewards = 0;
    VideoAD::SetRewardCallback([&] { ++rewards; });
    VideoAD::ShowADVideo("RewardedRelive");
    EXPECT_EQ(VideoAD::videoIndex, VelkoLib::AD_ADMOB);
    Seconds(15.3f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(NetworkSetupTest, AudienceNetworkServesItsSlotsInOrder) {
    Build();
    Seconds(1.2f);
    FacebookSetup& fb = *FacebookSetup::Instance();
    auto* sandbox = adsdk::SandboxAds::Instance();
    // Reads the network name from the card on screen. With no card it gives an empty string, so
    // the prefix checks below fail cleanly and no null pointer is followed.
    auto cardNetwork = [&]() -> std::string {
        engine::GameObject* card = sandbox->CurrentCard();
        if (!card) return "";
        return card->Find("AdNetwork")->GetComponent<engine::Text>()->text;
    };
    // FB1 used up and not reloaded: AdMob slot 1 serves next.
    e->prefs().SetInt("sandbox.facebook.failLoad", 1);
    // The failure setting comes after the first loads, so the ads already loaded stay usable and
    // only Facebook refills stop. That keeps slot 1 empty once it has been shown.
    fb.ShowInter();
    EXPECT_EQ(cardNetwork().rfind("Audience Network", 0), 0u);
    Seconds(5.1f);
    EXPECT_FALSE(fb.FBInterReady(1));
    // The event is named after the slot that would serve next, so it has to be sent before
    // ShowInter uses that slot up. With FB1 gone, AdMob slot 1 is next, and a Facebook show is
    // therefore reported as AD_ADMOB10_N1.
    VelkoLib::TrackEvent::TrackInterShow(VelkoLib::AD_FACEBOOK);
    fb.ShowInter();
    EXPECT_EQ(cardNetwork().rfind("AdMob", 0), 0u);
    Seconds(5.1f);
    EXPECT_EQ(Params("talkingdata", "show_inter", "ad_name"),
              std::vector<std::string>{"AD_ADMOB10_N1"});
    // Slot numbers that do not exist answer not ready. Every real slot had loaded and just two
    // were shown, so a slot 4 would have been ready here.
    EXPECT_FALSE(fb.FBInterReady(4));
    EXPECT_FALSE(fb.AdmobVideoReady(0));
}

TEST_F(NetworkSetupTest, ShowNamesFollowTheServingSlotAndTheAdapter) {
    Build();
    Seconds(1.2f);
    FacebookSetup& fb = *FacebookSetup::Instance();
    e->prefs().SetInt("sandbox.facebook.failLoad", 1);
    e->prefs().SetInt("sandbox.admob.failLoad", 1);
    // Use up FB1, AM1, FB2 so that AdMob slot 2 serves.
    for (int i = 0; i < 3; ++i) {
        fb.ShowInter();
        Seconds(5.1f);
    }
    VelkoLib::TrackEvent::TrackInterShow(VelkoLib::AD_FACEBOOK);
    // No adapter has been named for the main AdMob interstitial, so its suffix falls back to
    // admob0.
    VelkoLib::TrackEvent::TrackInterShow(VelkoLib::AD_ADMOB);
    VelkoLib::TrackEvent::TrackInterShow(VelkoLib::AD_APPLOVIN);
    // With the version at 0 the Unity name comes out bare, without the 10 that the three names
    // before it carry.
    VelkoLib::Configuration::TrackEventVersion = 0;
    VelkoLib::TrackEvent::TrackInterShow(VelkoLib::AD_UNITY);
    EXPECT_EQ(Params("talkingdata", "show_inter", "ad_name"),
              (std::vector<std::string>{"AD_ADMOB10_N2", "AD_ADMOB10_admob0", "AD_APPLOVIN10",
                                        "AD_UNITY"}));
    // Six videos are watched in all, one for each Facebook and AdMob slot. Both networks refuse to
    // load by now, so none of the slots fills again.
    for (int i = 0; i < 3; ++i) {
        fb.ShowVideo();
        Seconds(15.2f);
    }
    for (int i = 0; i < 3; ++i) {
        fb.ShowVideo();
        Seconds(15.2f);
    }
    ASSERT_FALSE(fb.VideoReady());
    VelkoLib::TrackEvent::TrackVideoShow(VelkoLib::AD_FACEBOOK);  // no slot ready: no event
    EXPECT_TRUE(Params("talkingdata", "show_video", "ad_name").empty());
}

TEST(AdapterName, ShortNameOfTheAdapterClass) {
    // The result is the part just before the last dot: facebook comes from the long class name and
    // a from a.b. A name without a dot is returned whole, and a missing name becomes admob0.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "admob0"},
        {"com.google.ads.mediation.facebook.FacebookAdapter", "facebook"},
        {"UnityAdapter", "UnityAdapter"},
        {"a.b", "a"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(VelkoLib::AdapterShortName(name), expected);
}

TEST_F(NetworkSetupTest, InterstitialSuffixTellsWhichGroupIsReady) {
    Build();
    Seconds(1.2f);
    auto& ads = VelkoLib::AdsManager::instance();
    auto suffix = [&] {
        // Earlier events are dropped so that the returned list holds just what this one call sent.
        events.clear();
        VelkoLib::TrackEvent::AFTrackCommonInterShow("EndStart");
        return Events("appsflyer");
    };
    EXPECT_EQ(suffix(), (std::vector<std::string>{"InterShouldShow", "InterShow_G1"}));
    ads.SetInterValue(7, "facebook", 0, 1);  // only AdMob (group 2) carries weight now
    // The groups are rebuilt after a weight changes, and the suffix is read from the rebuilt
    // groups.
    ads.GenVersionAdGroup();
    EXPECT_EQ(suffix(), (std::vector<std::string>{"InterShouldShow", "InterShow_G2"}));
    // AdMob moves from group 2 to group 3 here. A ready ad in that group is reported with the
    // suffix GO, not with a number.
    ads.SetInterValue(1, "admob", 100, 3);
    ads.GenVersionAdGroup();
    EXPECT_EQ(suffix(), (std::vector<std::string>{"InterShouldShow", "InterShow_GO"}));
}

TEST_F(NetworkSetupTest, AppLovinTextEventsDriveTheSetUp) {
    Build();
    VelkoLib::AdItem item;
    item.inters = {{3, "applovin", 50, 1}};
    // Facebook and AdMob get weight 0, which leaves AppLovin as the one network that can be
    // chosen. The videoIndex check below depends on that.
    item.videos = {{7, "facebook", 0, 1}, {1, "admob", 0, 2}, {3, "applovin", 50, 1}};
    e->Step(adstest::kFrame);
    VelkoLib::AdsManager::instance().SetAdValue({item});
    auto& applovin = *VelkoLib::AppLovinSetup::Instance();
    Seconds(1.2f);
    EXPECT_TRUE(applovin.bannerReady);                                // LOADEDBANNER
    EXPECT_TRUE(VideoAD::IsRewardVideoReady(VelkoLib::AD_APPLOVIN));  // loaded at init
    int rewards = 0;
    VideoAD::SetRewardCallback([&] { ++rewards; });
    VideoAD::ShowADVideo("RewardedTips");
    EXPECT_EQ(VideoAD::videoIndex, VelkoLib::AD_APPLOVIN);
    Seconds(15.2f);
    EXPECT_EQ(rewards, 1);  // REWARDAPPROVEDINFO
}

TEST_F(NetworkSetupTest, PreloadCycleAsksForWhatIsMissingEveryThirtyToFortySeconds) {
    Build();
    Seconds(1.2f);
    FacebookSetup& fb = *FacebookSetup::Instance();
    ASSERT_TRUE(fb.InterReady());
    EXPECT_FALSE(AdmobSetup::Instance()->IsBannerReady());
    EXPECT_FALSE(AdmobSetup::Instance()->IsVideoReady());
    // No load failure is set here, yet the slot is still empty after its ad closes. The refill
    // comes from the preload cycle, not from the close.
    fb.ShowInter();
    Seconds(5.1f);
    EXPECT_FALSE(fb.FBInterReady(1));
    // 1.2, 5.1 and 25 seconds make 31.3 in all, just past the first round and with time for the
    // requested ads to fill.
    Seconds(25.0f);  // the first round comes at 30 s
    EXPECT_TRUE(fb.FBInterReady(1));
    EXPECT_TRUE(AdmobSetup::Instance()->IsBannerReady());
    EXPECT_TRUE(AdmobSetup::Instance()->IsVideoReady());
    // The wait between rounds is a whole number of seconds from 30 to 39, so code that waits for a
    // round needs 40 seconds to be sure of one.
    EXPECT_GE(VelkoLib::AdRequestTimer::instance()->interCheckTime, 30);
    EXPECT_LE(VelkoLib::AdRequestTimer::instance()->interCheckTime, 39);
}

}  // namespace
