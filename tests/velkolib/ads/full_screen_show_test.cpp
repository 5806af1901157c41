// Full-screen ads of every network. Shown while the preload cycle runs a
// round, a watched video pays once, an interstitial closes once, and the
// ad-showing flag is released afterwards. A show that the network never
// opens counts as failed after a few seconds.
#include <string>
#include <utility>
#include <vector>

#include "ads_fixture.hpp"
#include "platform/ads/sandbox_ad_card.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/open_watch.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/common.hpp"

namespace {

using VelkoLib::VersionAd;
using VelkoLib::VideoAD;

// Takes every other network's weight away so that one network serves.
std::vector<VersionAd> Only(int network, const char* name) {
    return {{7, "facebook", 0, 1}, {1, "admob", 0, 2}, {network, name, 100, 1}};
}

struct Network {
    const char* name;
    // Settings stored before the networks start.
    std::vector<std::pair<std::string, int>> settings;
    // Distribution for interstitials and videos; empty keeps the built-in one.
    std::vector<VersionAd> table;
    // The title the ad card shows.
    const char* servedBy;
    // The sandbox network that plays the ad.
    const char* sandbox;
};

const Network kNetworks[] = {
    {"Audience Network slot", {}, {}, "Audience Network", "facebook"},
    // Audience Network fills nothing: its AdMob backup slots serve.
    {"AdMob backup slot", {{"sandbox.facebook.failLoad", 1}}, {}, "AdMob", "admob"},
    {"AdMob", {}, {{7, "facebook", 0, 1}}, "AdMob", "admob"},
    {"AppLovin", {}, Only(3, "applovin"), "AppLovin", "applovin"},
    {"Unity Ads", {}, Only(6, "unity"), "Unity Ads", "unity"},
};

class FullScreenShow : public adstest::AdsFixture {
  protected:
    // Builds the library with one network serving; every ad waits for its
    // close button, so a preload round can fall between its end and its close.
    void Start(const Network& n, bool failShows = false) {
        TearDown();
        SetUp();
        for (const auto& [key, value] : n.settings) e->prefs().SetInt(key, value);
        if (failShows) e->prefs().SetInt(std::string("sandbox.") + n.sandbox + ".failShow", 1);
        Build();
        adsdk::SandboxAds::Instance()->showDefaults.autoClose = false;
        e->Step(adstest::kFrame);
        if (!n.table.empty()) {
            VelkoLib::AdItem item;
            item.inters = item.videos = n.table;
            VelkoLib::AdsManager::instance().SetAdValue({item});
        }
        VelkoLib::AdsManager::instance().PreLoadInter();
        VideoAD::PreLoadVideo();
    }
    // Seconds since Start, counted in frames.
    void Until(float t) {
        while (frames_ < static_cast<int>(t * 60 + 0.5f)) {
            e->Step(adstest::kFrame);
            ++frames_;
        }
    }
    std::string CardTitle() const {
        engine::GameObject* card = adsdk::SandboxAds::Instance()->CurrentCard();
        if (!card) return "";
        return card->Find("AdNetwork")->GetComponent<engine::Text>()->text;
    }
    void CloseCard() {
        engine::GameObject* card = adsdk::SandboxAds::Instance()->CurrentCard();
        ASSERT_NE(card, nullptr);
        card->GetComponent<adsdk::SandboxAdCard>()->Close();
    }
    void TearDown() override {
        frames_ = 0;
        AdsFixture::TearDown();
    }

    int frames_ = 0;
};

// The first preload round comes 30 s after start. A 15 s video from 14 s
// ends at 29 s and is closed at 31 s; a 5 s interstitial from 27 s is closed
// at 33 s.
TEST_F(FullScreenShow, VideoPaysOnceWhicheverNetworkServes) {
    for (const Network& n : kNetworks) {
        SCOPED_TRACE(n.name);
        Start(n);
        Until(14.0f);
        int rewards = 0, fails = 0;
        VideoAD::SetRewardCallback([&] { ++rewards; });
        VideoAD::SetFailCallback([&] { ++fails; });
        VideoAD::ShowADVideo("RewardedRelive");
        Until(14.2f);
        EXPECT_EQ(CardTitle().rfind(n.servedBy, 0), 0u) << CardTitle();
        Until(31.0f);
        CloseCard();
        Until(33.0f);
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(fails, 0);
        EXPECT_FALSE(VelkoLib::Ading::instance().ading);
        // The next video is a skipped one: it must not pay.
        VideoAD::PreLoadVideo();
        Until(40.0f);
        ASSERT_TRUE(VideoAD::VideoReady());
        int skippedRewards = 0;
        VideoAD::SetRewardCallback([&] { ++skippedRewards; });
        VideoAD::ShowADVideo("RewardedTips");
        Until(45.0f);
        CloseCard();
        Until(47.0f);
        EXPECT_EQ(skippedRewards, 0);
    }
}

TEST_F(FullScreenShow, InterstitialClosesOnceWhicheverNetworkServes) {
    for (const Network& n : kNetworks) {
        SCOPED_TRACE(n.name);
        Start(n);
        int closes = 0;
        VelkoLib::InterTiming::SetAdBreakAfter([&] { ++closes; });
        Until(27.0f);
        // The show step without its one-second overlay: only the network's
        // close event ends the break.
        VelkoLib::Ading::instance().Lock();
        VelkoLib::AdsManager::instance().ShowADInter();
        Until(27.2f);
        EXPECT_EQ(CardTitle().rfind(n.servedBy, 0), 0u) << CardTitle();
        Until(33.0f);
        CloseCard();
        Until(35.0f);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(VelkoLib::Ading::instance().ading);
        VelkoLib::InterTiming::SetAdBreakAfter({});
    }
}

// The welcome-back check skips its panel while an ad shows; once the
// interstitial has closed, leaving the game brings the panel again.
TEST_F(FullScreenShow, WelcomeBackReturnsAfterAnInterstitialAcrossAPreloadRound) {
    for (const Network& n : kNetworks) {
        SCOPED_TRACE(n.name);
        Start(n);
        e->scenes().Register("Model1", [](engine::Engine&) {});
        e->scenes().LoadScene("Model1");
        Until(27.0f);
        VelkoLib::InterTiming::Instance()->InterShow();
        Until(33.0f);
        CloseCard();
        Until(35.0f);
        e->SetApplicationPaused(true);
        e->Step(adstest::kFrame);
        engine::GameObject* panel =
            VelkoLib::Common::instance().FindObject("VelkoUI", "Continue_panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeSelf());
        e->SetApplicationPaused(false);
        e->Step(adstest::kFrame);
    }
}

// The network takes the show request but never opens the ad.
TEST_F(FullScreenShow, VideoThatNeverOpensFailsOnce) {
    const float late = VelkoLib::OpenWatch::kOpenSeconds + 0.2f;
    for (const Network& n : kNetworks) {
        SCOPED_TRACE(n.name);
        Start(n, true);
        Until(2.0f);
        ASSERT_TRUE(VideoAD::VideoReady());
        int rewards = 0, fails = 0;
        VideoAD::SetRewardCallback([&] { ++rewards; });
        VideoAD::SetFailCallback([&] { ++fails; });
        VideoAD::ShowADVideo("RewardedRelive");
        Until(2.0f + late);
        EXPECT_EQ(fails, 1);
        EXPECT_FALSE(VideoAD::instance()->LoadingShown());
        Until(30.0f);
        EXPECT_EQ(fails, 1);
        EXPECT_EQ(rewards, 0);
    }
}

TEST_F(FullScreenShow, InterstitialThatNeverOpensReleasesTheAdShowingFlag) {
    // The lock is released 0.5 s after the watch gives up.
    const float late = VelkoLib::OpenWatch::kOpenSeconds + 0.7f;
    for (const Network& n : kNetworks) {
        SCOPED_TRACE(n.name);
        Start(n, true);
        Until(2.0f);
        ASSERT_TRUE(VelkoLib::AdsManager::instance().IsInterReady());
        VelkoLib::InterTiming::Instance()->InterShow();
        EXPECT_TRUE(VelkoLib::Ading::instance().ading);
        Until(2.0f + late);
        EXPECT_FALSE(VelkoLib::Ading::instance().ading);
    }
}

TEST_F(FullScreenShow, CardsSpeakTheLanguageOfTheInterface) {
    const std::pair<const char*, const char*> cases[] = {{"en", "Advertisement"}, {"zh", "广告"}};
    for (const auto& [language, title] : cases) {
        SCOPED_TRACE(language);
        TearDown();
        SetUp();
        VelkoLib::Common::instance().SetLanguageOverride(language);
        Build();
        VelkoLib::Common::instance().SetLanguageOverride("");
        Until(2.0f);
        VideoAD::ShowADVideo("TestVideo");
        Until(2.2f);
        engine::GameObject* card = adsdk::SandboxAds::Instance()->CurrentCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Find("AdTitle")->GetComponent<engine::Text>()->text, title);
    }
}

}  // namespace
