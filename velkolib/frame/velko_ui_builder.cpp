/*
 * Builds the library's persistent interface and service objects under one root and returns their
 * parent, VelkoUI. Small helpers make a named child and put a text, an image or a themed card on
 * it; the panel builders combine them and leave their panels hidden. BuildVelkoUI picks the
 * language, builds the panels, then adds the ad, analytics and backend components. A second call
 * finds VelkoUI and returns it unchanged, which SetAdsCloseByPlayer relies on.
 * ResetVelkoLibAdsState instead clears state held by classes and singletons.
 */
#include "velkolib/frame/velko_ui_builder.hpp"

#include "platform/ads/admob_client.hpp"
#include "platform/ads/applovin_client.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/ads/unity_ads_client.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_style.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ad_request_timer.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/admob_setup.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/applovin_setup.hpp"
#include "velkolib/ads/facebook_setup.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/ads/video_amount.hpp"
#include "velkolib/analytics/analytics_setup.hpp"
#include "velkolib/cloud/gp_share.hpp"
#include "velkolib/config/kesto_ad_request.hpp"
#include "velkolib/config/kesto_config_request.hpp"
#include "velkolib/frame/application_monitor.hpp"
#include "velkolib/frame/build_date.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/reset_ad.hpp"
#include "velkolib/frame/velko_dont_destroy.hpp"

namespace VelkoLib {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A shade reaches 1500 units from its centre each way, well past the 375 by 667 half screen that
// the frame-rate label is placed against.
constexpr Vec2 kFullScreen{3000.0f, 3000.0f};

// The position is relative to the parent, whose origin is the default. The engine comes from the
// parent too, so callers need not pass it down.
GameObject& Child(GameObject& parent, const std::string& name, engine::Vec3 at = {}) {
    GameObject& o = parent.engine().CreateObject(name, &parent);
    o.SetLocalPosition(at);
    return o;
}

namespace kit = engine::kit;

// Returns the text so that callers can go on to set weight, alignment or colour, or reach its
// object. The white remains on labels that get no theme colours, such as the one on the Continue
// button.
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, int size,
                    engine::Vec3 at = {}, Vec2 box = {640.0f, 90.0f}) {
    auto& t = Child(parent, name, at).AddComponent<engine::Text>(text, size, box);
    t.color = Color::White();
    return t;
}

engine::Image& Panel(GameObject& o, Vec2 size, Color color) {
    auto& image = o.AddComponent<engine::Image>("", size);
    image.color = color;
    return image;
}

// The panels below live across scenes: each part carries its colour in both
// themes and the theme pass of every scene sets the one that applies.
engine::Text& InkLabel(GameObject& parent, const std::string& name, const std::string& text,
                       int size, engine::Vec3 at, Vec2 box) {
    auto& t = Label(parent, name, text, size, at, box);
    // Replaces the plain white that Label has just set.
    kit::SetThemedColour(t.gameObject(), kit::kInk, kit::kDarkInk, false);
    return t;
}

engine::Image& Card(GameObject& o, Vec2 size) {
    auto& image = kit::MakeSurface(Panel(o, size, kit::kSurface));
    kit::SetThemedColour(o, kit::kSurface, kit::kDarkSurface, false);
    return image;
}

// The break before an interstitial: a small card low on the screen, clear of
// the scores and records every screen shows in its upper part.
void BuildAdBreak(GameObject& ui, bool zh) {
    GameObject& adBreak = Child(ui, "AdBreak");
    Panel(adBreak, kFullScreen, kit::kShade);
    GameObject& card = Child(adBreak, "AdBreakCard", {0.0f, -420.0f, 0.0f});
    Card(card, {kit::kContentWidth, 136.0f});
    // The text box is two paddings narrower than the card, which leaves one padding on each side.
    InkLabel(card, "AdBreakText", zh ? "广告时间" : "Ad break", kit::kTitleSize, {},
             {kit::kContentWidth - 2 * kit::kPadding, 90.0f})
        .bold = true;
    adBreak.SetActive(false);
}

void BuildContinuePanel(GameObject& ui, bool zh) {
    // ResetAD::EnterForgroundShowInter looks this panel up by the names VelkoUI and
    // Continue_panel; renaming either here alone would leave the panel open after the press.
    GameObject& panel = Child(ui, "Continue_panel");
    Panel(panel, kFullScreen, kit::kShade);
    GameObject& content = Child(panel, "Content");
    Card(content, {kit::kContentWidth, 400.0f});
    GameObject& title = Child(content, "Continue_title", {0.0f, 88.0f, 0.0f});
    InkLabel(title, "Title", zh ? "欢迎再次回到游戏！" : "Welcome back to our game!",
             kit::kValueSize, {}, {kit::kContentWidth - 2 * kit::kPadding, 120.0f})
        .bold = true;
    // Title and button are centred 88 units above and below the middle of a card whose edges lie
    // at 200.
    GameObject& button = Child(content, "Continue_Btn", {0.0f, -88.0f, 0.0f});
    auto& face =
        Panel(button, {kit::kContentWidth - 2 * kit::kPadding, kit::kButtonHeight}, kit::kPrimary);
    auto& press = button.AddComponent<engine::Button>();
    kit::StyleButton(press, face);
    // The handler is static and the lambda captures nothing, so the listener holds no reference to
    // the panel.
    press.AddListener([] { ResetAD::EnterForgroundShowInter(); });
    // Raised by half the button's lip; the box is 32 units narrower than the face, 16 on each
    // side.
    Label(button, "Text", zh ? "继续游戏" : "Continue", kit::kValueSize,
          {0.0f, kit::kButtonLip / 2, 0.0f}, {kit::kContentWidth - 2 * kit::kPadding - 32, 80.0f})
        .bold = true;
    panel.SetActive(false);
}

GameObject& BuildLoading(GameObject& ui, bool zh) {
    GameObject& loading = Child(ui, "VideoLoading");
    Panel(loading, kFullScreen, kit::kShade);
    GameObject& card = Child(loading, "LoadingCard");
    Card(card, {kit::kContentWidth, 208.0f});
    // Text and bar are children of the panel rather than of the card, so their offsets count from
    // the panel's centre, where the card sits as well.
    InkLabel(loading, "LoadingText", zh ? "加载中…" : "Loading...", kit::kValueSize,
             {0.0f, 40.0f, 0.0f}, {kit::kContentWidth - 2 * kit::kPadding, 72.0f});
    constexpr Vec2 kBar{400.0f, 24.0f};
    GameObject& track = Child(loading, "LoadingTrack", {0.0f, -40.0f, 0.0f});
    // The track is 8 units larger in both directions, so a rim of 4 units surrounds the 400 by 24
    // bar.
    kit::MakeChip(Panel(track, {kBar.x + 8.0f, kBar.y + 8.0f}, kit::kWell));
    kit::SetThemedColour(track, kit::kWell, kit::kDarkWell, false);
    GameObject& bar = Child(loading, "LoadingBar", {0.0f, -40.0f, 0.0f});
    auto& fill = Panel(bar, kBar, kit::kPrimary);
    // A filled image shows the share given by fillAmount, so the bar starts empty.
    fill.type = engine::ImageType::Filled;
    fill.fillAmount = 0.0f;
    loading.SetActive(false);
    return loading;
}
}  // namespace

GameObject& BuildVelkoUI(engine::Engine& e) {
    GameObject& root = VelkoDontDestroy::FindOrMakeRoot(e);
    if (GameObject* existing = root.Find("VelkoUI")) return *existing;
    // A second VelkoDontDestroy on this root would find the first one registered and destroy the
    // object they share, which is the root with everything below it. Hence the test before adding.
    if (!root.GetComponent<VelkoDontDestroy>()) root.AddComponent<VelkoDontDestroy>();

    // Read once per build: the early return above means that a later call does not choose the
    // texts again.
    const bool zh = Common::instance().isChineseLanguge() == 1;
    GameObject& ui = Child(root, "VelkoUI");
    ui.AddComponent<engine::Canvas>().sortingOrder = 500;

    // The substitute networks first: the set-ups load through them.
    adsdk::SandboxAds::Attach(Child(ui, "SandboxAds"))
        .SetLanguage(zh ? adsdk::AdLanguage::Chinese : adsdk::AdLanguage::English);

    BuildAdBreak(ui, zh);
    Label(ui, "LogShowText", "", 22, {0.0f, 560.0f, 0.0f}, {720.0f, 80.0f}).alignment =
        engine::TextAnchor::UpperLeft;
    Label(ui, "BuildDateText", "", 22, {0.0f, 630.0f, 0.0f}, {720.0f, 40.0f})
        .gameObject()
        .AddComponent<BuildDate>();
    // The frame rate in red at the top left, shown with the diagnostics.
    engine::Text& fps =
        Label(ui, "FPSText", "", 20, {-375.0f + 82.0f, 667.0f - 44.0f, 0.0f}, {64.0f, 24.0f});
    // The label's centre is at -293, 623, so its 64 unit wide box begins 50 units in from a left
    // edge at -375.
    fps.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    fps.gameObject().AddComponent<FPS>();
    // Fits canvases and cameras to the screen's shape once, at start-up.
    Child(ui, "AdaptScreen").AddComponent<AdaptScreen>();
    // The hidden diagnostics switch: an invisible strip along the top edge.
    GameObject& logSwitch = Child(ui, "AdLogSwitch", {0.0f, 652.0f, 0.0f});
    // Centred at 652 and 30 high, the strip ends at 667, the top of a screen 1334 units high. The
    // image has zero alpha but still gives the button its 120 by 30 area.
    Panel(logSwitch, {120.0f, 30.0f}, Color(0.0f, 0.0f, 0.0f, 0.0f));
    logSwitch.AddComponent<engine::Button>().AddListener([] { ResetAD::AdLogSwitch(); });
    BuildContinuePanel(ui, zh);
    GameObject& loading = BuildLoading(ui, zh);

    Child(ui, "AdmobSetup").AddComponent<AdmobSetup>();
    Child(ui, "FacebookSetup").AddComponent<FacebookSetup>();
    Child(ui, "AppLovinSetup").AddComponent<AppLovinSetup>();
    Child(ui, "IronSourceSetup").AddComponent<IronSourceSetup>();
    Child(ui, "ChartboostSetup").AddComponent<ChartboostSetup>();
    Child(ui, "InterTiming").AddComponent<InterTiming>();
    auto& video = Child(ui, "VideoAD").AddComponent<VideoAD>();
    // The video component gets the hidden panel and, if the bar is found, its image, so it can
    // show the panel and fill the bar.
    video.SetLoading(&loading);
    if (GameObject* bar = loading.Find("LoadingBar"))
        video.SetLoadImage(bar->GetComponent<engine::Image>());
    Child(ui, "AdRequestTimer").AddComponent<AdRequestTimer>();
    Child(ui, "ApplicationMonitor").AddComponent<ApplicationMonitor>();
    // Analytics clients and the share bridge serve every scene.
    Child(ui, "Statistics").AddComponent<Statistics>();
    Child(ui, "FacebookAnalytics").AddComponent<FacebookAnalytics>();
    Child(ui, "AppsFlyerSetup").AddComponent<AppsFlyerSetup>();
    Child(ui, "GPShare").AddComponent<GPShare>();
    // The backend's distribution and settings, fetched once per launch.
    Child(ui, "KestoAdRequest").AddComponent<KestoAdRequest>();
    Child(ui, "KestoConfigRequest").AddComponent<KestoConfigRequest>();
    return ui;
}

// The build comes first because it attaches SandboxAds; without it there might be no instance and
// the choice would be lost. The flag is inverted: byPlayer true sets autoClose to false.
void SetAdsCloseByPlayer(engine::Engine& e, bool byPlayer) {
    BuildVelkoUI(e);
    if (adsdk::SandboxAds* ads = adsdk::SandboxAds::Instance())
        ads->showDefaults.autoClose = !byPlayer;
}

// Static members and singletons are not owned by the scene, so their values would otherwise carry
// over when the library is set up again in the same process. No scene object is destroyed here
// directly.
void ResetVelkoLibAdsState() {
    AdsManager::ResetInstance();
    AdBridge::ResetInstance();
    Ading::ResetInstance();
    VideoAmount::ResetInstance();
    InterTiming::ResetClassState();
    VideoAD::ResetClassState();
    ApplicationMonitor::ResetClassState();
    // These flags belong to the classes, so they do not vanish together with the set-up objects.
    FacebookSetup::isSetup = false;
    AppLovinSetup::isSetup = false;
    IronSourceSetup::isSetup = false;
    ChartboostSetup::isSetup = false;
    adsdk::admob::ResetForTests();
    adsdk::applovin::AppLovin::ResetInstance();
    adsdk::unity::Advertisement::ResetInstance();
    // Common itself is kept; here just its two diagnostics switches go back to off.
    Common::instance().logOpen = false;
    Common::instance().adTestOpen = false;
    KestoConfigRequest::ResetClassState();
}

}  // namespace VelkoLib
