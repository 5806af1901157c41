// The ad manager over the sandbox networks: tables, enabling, banner and
// interstitial choice, the ads switch.
#include "velkolib/ads/ads_manager.hpp"

#include "ads_fixture.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ad_network.hpp"
#include "velkolib/ads/applovin_setup.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace {

using VelkoLib::AdBridge;
using VelkoLib::AdItem;
using VelkoLib::AdsManager;
using VelkoLib::VersionAd;

class AdsManagerTest : public adstest::AdsFixture {};

// Three tables are applied in turn: banner and video weight only, then interstitial weight, then
// interstitial weight 0. Only the second one switches the network on, and the third does not
// switch it off again.
TEST_F(AdsManagerTest, OnlyInterstitialWeightEnablesANetworkAndEnablingIsOneWay) {
    Build();
    AdsManager& ads = AdsManager::instance();
    AdItem item;
    item.banners = {{3, "applovin", 50, 1}};
    item.videos = {{3, "applovin", 50, 1}};
    ads.SetAdValue({item});
    EXPECT_EQ(AdBridge::instance().IsAdEnable(VelkoLib::AD_APPLOVIN), 0);
    EXPECT_FALSE(ads.IsInterReady(VelkoLib::AD_APPLOVIN));

    // Clearing the item drops the banner and video rows, so the interstitial weight alone must
    // cause the change.
    item = {};
    item.inters = {{3, "applovin", 20, 1}};
    ads.SetAdValue({item});
    EXPECT_EQ(AdBridge::instance().IsAdEnable(VelkoLib::AD_APPLOVIN), 1);
    EXPECT_TRUE(VelkoLib::AppLovinSetup::isSetup);
    EXPECT_EQ(ads.GetInterAmount(VelkoLib::AD_APPLOVIN), 20);
    EXPECT_EQ(ads.interDict.at("1").size(), 5u);  // gdt, facebook, bytedance, upltv, applovin
    // Being enabled is not the same as being ready: the ad is requested here and needs its one
    // second of latency, which 66 frames cover.
    ads.PreLoadInter(VelkoLib::AD_APPLOVIN);
    Seconds(1.1f);
    EXPECT_TRUE(ads.IsInterReady(VelkoLib::AD_APPLOVIN));

    item.inters = {{3, "applovin", 0, 3}};
    ads.SetAdValue({item});
    EXPECT_EQ(AdBridge::instance().IsAdEnable(VelkoLib::AD_APPLOVIN), 1);
}

TEST_F(AdsManagerTest, DownloadEntriesThatNameNoNetworkAreIgnored) {
    AdsManager& ads = AdsManager::instance();
    const auto before = ads.GetCurrentInters();
    AdItem item;
    // The first two rows pair a known name with an id outside 0..9, the third a valid id with an
    // unknown name. Either mismatch is enough for a row to be dropped.
    item.inters = {{12, "applovin", 50, 1}, {-1, "unity", 50, 1}, {3, "nosuch", 50, 1}};
    ads.SetAdValue({item});
    EXPECT_EQ(ads.GetCurrentInters(), before);
    ads.SetAdValue({});  // no record: nothing applied
    EXPECT_EQ(ads.GetCurrentInters(), before);
    EXPECT_EQ(AdBridge::instance().IsAdEnable(12), 0);
}

TEST_F(AdsManagerTest, DefaultTablesServeBannersFromAdMobAndInterstitialsFacebookFirst) {
    Build();
    AdsManager& ads = AdsManager::instance();
    // No frame has run since Build, so no load can have finished. The interstitials that are ready
    // after the wait below were never requested by this test.
    EXPECT_EQ(ads.GenInter(), VelkoLib::AD_NONE);  // nothing loaded yet
    Seconds(1.2f);
    EXPECT_EQ(ads.GenInter(), VelkoLib::AD_FACEBOOK);
    EXPECT_TRUE(ads.IsInterGroup1Ready());
    EXPECT_FALSE(ads.IsInterGroupReady("4"));

    ads.ShowADBanner(VelkoLib::BannerAlign::BOTTOM_Y_15);  // first show loads the banner
    // A show that finds no loaded banner leaves currBanner at AD_NONE; the same call after the
    // load sets it.
    EXPECT_EQ(ads.currBanner, VelkoLib::AD_NONE);
    AdsManager::instance().PreLoadBanner(VelkoLib::AD_ADMOB);
    Seconds(1.1f);
    ads.ShowADBanner(VelkoLib::BannerAlign::BOTTOM_Y_15);
    EXPECT_EQ(ads.currBanner, VelkoLib::AD_ADMOB);
    EXPECT_TRUE(adsdk::SandboxAds::Instance()->BannerShown("admob"));
}

TEST_F(AdsManagerTest, TheAdsSwitchStopsBannersAndInterstitialsButNotReadiness) {
    Build();
    Seconds(1.2f);
    AdsManager& ads = AdsManager::instance();
    ads.PreLoadBanner(VelkoLib::AD_ADMOB);
    Seconds(1.1f);
    ads.ShowADBanner();
    ASSERT_TRUE(adsdk::SandboxAds::Instance()->BannerShown("admob"));

    ads.SetAdsEnabled(false);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(e->prefs().GetInt(AdsManager::ADS_ENABLED_KEY, -1), 0);
    EXPECT_FALSE(adsdk::SandboxAds::Instance()->BannerShown("admob"));
    ads.ShowADBanner();
    EXPECT_FALSE(adsdk::SandboxAds::Instance()->BannerShown("admob"));
    // Readiness reports loaded ads and ignores the switch, so a caller cannot take it as a sign
    // that ShowADInter will show something.
    EXPECT_TRUE(ads.IsInterReady());
    ads.ShowADInter();
    EXPECT_EQ(adsdk::SandboxAds::Instance()->CurrentCard(), nullptr);
}

TEST_F(AdsManagerTest, EachNetworkIdReachesItsOwnBridge) {
    Build();
    AdsManager& ads = AdsManager::instance();
    AdItem item;
    item.inters = {{3, "applovin", 10, 3}, {6, "unity", 10, 2}};
    item.videos = {{3, "applovin", 10, 3}, {6, "unity", 10, 2}};
    ads.SetAdValue({item});
    // These two ads are requested by hand. The 72 frames that follow cover the one-second latency
    // of both.
    VelkoLib::VideoAD::PreLoadVideo(VelkoLib::AD_ADMOB);
    ads.PreLoadInter(VelkoLib::AD_APPLOVIN);
    Seconds(1.2f);
    struct Case {
        int id;
        bool inter, video;
    };
    // Only the four networks configured in Build can serve. AD_NONE and AD_NUM are no real
    // networks, yet AdNetworkOf returns a reference, so it must give an object for them that
    // answers false and ignores shows.
    const Case cases[] = {
        {VelkoLib::AD_GDT, false, false},        {VelkoLib::AD_ADMOB, true, true},
        {VelkoLib::AD_CHARTBOOST, false, false}, {VelkoLib::AD_APPLOVIN, true, true},
        {VelkoLib::AD_IRONSRC, false, false},    {VelkoLib::AD_VUNGLE, false, false},
        {VelkoLib::AD_UNITY, true, true},        {VelkoLib::AD_FACEBOOK, true, true},
        {VelkoLib::AD_BYTEDANCE, false, false},  {VelkoLib::AD_UPLTV, false, false},
        {VelkoLib::AD_NONE, false, false},       {VelkoLib::AD_NUM, false, false},
    };
    for (const Case& c : cases) {
        VelkoLib::AdNetwork& network = VelkoLib::AdNetworkOf(c.id);
        EXPECT_EQ(network.InterReady(), c.inter) << c.id;
        EXPECT_EQ(network.VideoReady(), c.video) << c.id;
        EXPECT_EQ(ads.IsInterReady(c.id), c.inter) << c.id;
        // Showing a ready network here would open a card, and the check for no card would then
        // fail for the ids after it.
        if (c.inter) continue;
        // A network that cannot serve shows nothing when asked.
        network.ShowInter();
        network.ShowVideo();
        EXPECT_EQ(adsdk::SandboxAds::Instance()->CurrentCard(), nullptr) << c.id;
    }
}

TEST_F(AdsManagerTest, ChosenBannerNetworkShowsAfterTheOthersAreHidden) {
    Build();
    AdsManager& ads = AdsManager::instance();
    e->Step(adstest::kFrame);  // the networks start
    AdItem item;
    item.inters = {{3, "applovin", 10, 3}};  // enables AppLovin, whose banner loads at start
    ads.SetAdValue({item});
    ads.PreLoadBanner(VelkoLib::AD_ADMOB);
    // One wait serves both banners, since each case below needs AdMob and AppLovin already loaded.
    Seconds(1.2f);
    auto* sandbox = adsdk::SandboxAds::Instance();
    struct Case {
        std::vector<VersionAd> banners;
        VelkoLib::AdType chosen;
        bool admobShown, applovinShown;
    };
    // Weights of 100 against 0 leave the draw no choice, so the result does not depend on chance.
    // Going from AdMob to AppLovin and back makes each switch hide the banner shown by the case
    // before.
    const Case cases[] = {
        {{{1, "admob", 100, 1}, {3, "applovin", 0, 1}}, VelkoLib::AD_ADMOB, true, false},
        {{{1, "admob", 0, 1}, {3, "applovin", 100, 1}}, VelkoLib::AD_APPLOVIN, false, true},
        {{{1, "admob", 100, 1}, {3, "applovin", 0, 1}}, VelkoLib::AD_ADMOB, true, false},
    };
    for (const Case& c : cases) {
        // All rows are set first, then GenVersionAdGroup runs once, and only then the show. Keep
        // this order when adding cases.
        for (const VersionAd& b : c.banners) ads.SetBannerValue(b.i, b.n, b.a, b.g);
        ads.GenVersionAdGroup();
        ads.ShowADBanner();
        EXPECT_EQ(ads.currBanner, c.chosen);
        // Both networks are checked in each case, because a banner left visible under the new one
        // would not show up in currBanner.
        EXPECT_EQ(sandbox->BannerShown("admob"), c.admobShown) << c.chosen;
        EXPECT_EQ(sandbox->BannerShown("applovin"), c.applovinShown) << c.chosen;
    }
}

}  // namespace
