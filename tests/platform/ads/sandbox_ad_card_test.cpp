// The substitute ad card: its texts and the banner's follow the interface
// language set on the sandbox runtime; it tells when a full-screen ad shows.
#include "platform/ads/sandbox_ad_card.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/ads/sandbox_unit.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/kit_style.hpp"
#include "platform/ui/text.hpp"

namespace {

using adsdk::AdKind;
using adsdk::AdLanguage;

// Every test steps the engine by this fixed 1/60 s, so waits are counted in frames: 60 of them
// make one second whatever the machine's speed.
constexpr float kFrame = 1.0f / 60.0f;

// What the card and the banner must read in one language. The strings are compared whole, so any
// change of wording, spacing or punctuation has to be made here as well.
struct Texts {
    AdLanguage language;
    const char* title;
    const char* video;
    const char* inter;
    const char* countdown;  // of a 15 s video, just shown
    const char* earned;
    const char* close;
    const char* banner;
};

const Texts kTexts[] = {
    {AdLanguage::English, "Advertisement", "AdMob · Rewarded video", "AdMob · Interstitial",
     "Reward in 15 s", "Reward earned", "Close", "Test Ad · AdMob banner"},
    {AdLanguage::Chinese, "广告", "AdMob · 激励视频", "AdMob · 插屏广告", "15 秒后获得奖励",
     "已获得奖励", "关闭", "测试广告 · AdMob 横幅"},
};

// Each test gets a fresh engine with the ad runtime attached to an object inside it. The engine
// owns that object, so `ads_` is only a borrowed pointer.
class SandboxAdCard : public ::testing::Test {
  protected:
    SandboxAdCard() {
        ads_ = &adsdk::SandboxAds::Attach(e_.CreateObject("Host"));
        ads_->networkDefaults["admob"] = adsdk::NetworkBehaviour{0.0f, 0.0f, 100, false, false};
        // The card stays up after its countdown, so a test can read the final texts and choose
        // itself when the ad ends.
        ads_->showDefaults.autoClose = false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e_.Step(kFrame);
    }
    // The text of the object at path under the card on screen.
    std::string CardText(const char* path) const {
        engine::GameObject* card = ads_->CurrentCard();
        engine::GameObject* o = card ? card->Find(path) : nullptr;
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Loads and shows one ad of a kind.
    void Show(adsdk::SandboxUnit& unit) {
        unit.Load(nullptr);
        // The load gets two frames to finish before the ad is shown.
        Frames(2);
        // ASSERT_TRUE returns from the function it stands in, so this helper must be void; a
        // failure ends the helper, not the calling test.
        ASSERT_TRUE(unit.Show({}));
    }

    engine::Engine e_;
    adsdk::SandboxAds* ads_ = nullptr;
};

TEST_F(SandboxAdCard, CardAndBannerSpeakTheInterfaceLanguage) {
    for (const Texts& t : kTexts) {
        SCOPED_TRACE(t.title);
        // Set before anything is shown, since both passes share one runtime and the second must
        // replace the first one's language.
        ads_->SetLanguage(t.language);
        adsdk::SandboxUnit video("admob", "AdMob", AdKind::RewardedVideo);
        Show(video);
        EXPECT_EQ(CardText("AdTitle"), t.title);
        EXPECT_EQ(CardText("AdNetwork"), t.video);
        EXPECT_EQ(CardText("AdCountdown"), t.countdown);
        // 16 * 60 = 960 frames pass 16 s, one more than the 15 s countdown.
        Frames(16 * 60);
        EXPECT_EQ(CardText("AdCountdown"), t.earned);
        EXPECT_EQ(CardText("AdCloseBtn/Text"), t.close);
        e_.Destroy(*ads_->CurrentCard());
        Frames(1);

        adsdk::SandboxUnit inter("admob", "AdMob", AdKind::Interstitial);
        Show(inter);
        EXPECT_EQ(CardText("AdNetwork"), t.inter);
        e_.Destroy(*ads_->CurrentCard());
        Frames(1);

        ads_->ShowBanner("admob", "AdMob");
        // The banner is no part of the card, so it is looked up in the engine by a name ending in
        // the network's id.
        engine::GameObject* banner = e_.Find("SandboxBanner_admob");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->Find("Banner/BannerText")->GetComponent<engine::Text>()->text, t.banner);
        ads_->HideBanner("admob");
        Frames(1);
    }
}

TEST_F(SandboxAdCard, FullScreenAdShowsFromItsShowToItsClose) {
    adsdk::SandboxUnit video("admob", "AdMob", AdKind::RewardedVideo);
    bool closed = false;
    video.Load(nullptr);
    Frames(2);
    // A loaded ad does not count as showing until Show is called.
    EXPECT_FALSE(adsdk::SandboxAds::FullScreenAdShowing());
    ASSERT_TRUE(video.Show({nullptr, [&](bool) { closed = true; }}));
    EXPECT_TRUE(adsdk::SandboxAds::FullScreenAdShowing());
    Frames(16 * 60);
    EXPECT_TRUE(adsdk::SandboxAds::FullScreenAdShowing());  // waits for its close button
    // No frame passes between this call and the checks, so the callback and the flag must both
    // change within Close itself.
    ads_->CurrentCard()->GetComponent<adsdk::SandboxAdCard>()->Close();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(adsdk::SandboxAds::FullScreenAdShowing());
}

// A card is built while a screen shows: it takes the stored theme then.
TEST_F(SandboxAdCard, TheCardTakesTheStoredTheme) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Stored before Show, because the card reads the theme while it is built; each pass
        // therefore needs a new card.
        e_.prefs().SetInt(engine::kit::kDarkThemeKey, dark ? 1 : 0);
        adsdk::SandboxUnit video("admob", "AdMob", AdKind::RewardedVideo);
        Show(video);
        engine::GameObject* card = ads_->CurrentCard();
        ASSERT_NE(card, nullptr);
        const auto colour = [&](const char* path) {
            return card->Find(path)->GetComponent<engine::Graphic>()->color;
        };
        EXPECT_EQ(colour("AdBackground"),
                  dark ? engine::kit::kDarkBackground : engine::kit::kBackground);
        EXPECT_EQ(colour("AdPanel"), dark ? engine::kit::kDarkSurface : engine::kit::kSurface);
        EXPECT_EQ(colour("AdTitle"), dark ? engine::kit::kDarkInk : engine::kit::kInk);
        e_.Destroy(*card);
        Frames(1);
    }
}

}  // namespace
