#include "velkolib/frame/velko_ui_builder.hpp"

#include "platform/ads/admob_client.hpp"
#include "platform/ads/applovin_client.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/ads/unity_ads_client.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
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

constexpr Vec2 kFullScreen{3000.0f, 3000.0f};

GameObject& Child(GameObject& parent, const std::string& name, engine::Vec3 at = {}) {
    GameObject& o = parent.engine().CreateObject(name, &parent);
    o.SetLocalPosition(at);
    return o;
}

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

void BuildAdBreak(GameObject& ui, bool zh) {
    GameObject& adBreak = Child(ui, "AdBreak");
    Panel(adBreak, kFullScreen, Color(0.0f, 0.0f, 0.0f, 0.6f));
    Label(adBreak, "AdBreakText", zh ? "广告时间" : "Ad break", 56).bold = true;
    adBreak.SetActive(false);
}

void BuildContinuePanel(GameObject& ui, bool zh) {
    GameObject& panel = Child(ui, "Continue_panel");
    Panel(panel, kFullScreen, Color(0.0f, 0.0f, 0.0f, 0.55f));
    GameObject& content = Child(panel, "Content");
    Panel(content, {600.0f, 460.0f}, Color::Bytes(255, 248, 236));
    GameObject& title = Child(content, "Continue_title", {0.0f, 110.0f, 0.0f});
    Label(title, "Title", zh ? "欢迎再次回到游戏！" : "Welcome back to our game!", 40).color =
        Color::Bytes(90, 70, 60);
    GameObject& button = Child(content, "Continue_Btn", {0.0f, -100.0f, 0.0f});
    Panel(button, {320.0f, 110.0f}, Color::Bytes(255, 160, 70));
    button.AddComponent<engine::Button>().AddListener([] { ResetAD::EnterForgroundShowInter(); });
    Label(button, "Text", zh ? "继续游戏" : "Continue", 44, {}, {300.0f, 100.0f});
    panel.SetActive(false);
}

GameObject& BuildLoading(GameObject& ui, bool zh) {
    GameObject& loading = Child(ui, "VideoLoading");
    Panel(loading, kFullScreen, Color(0.0f, 0.0f, 0.0f, 0.5f));
    Label(loading, "LoadingText", zh ? "加载中…" : "Loading...", 44, {0.0f, 40.0f, 0.0f});
    GameObject& bar = Child(loading, "LoadingBar", {0.0f, -40.0f, 0.0f});
    auto& fill = Panel(bar, {400.0f, 24.0f}, Color::Bytes(255, 160, 70));
    fill.type = engine::ImageType::Filled;
    fill.fillAmount = 0.0f;
    loading.SetActive(false);
    return loading;
}
}  // namespace

GameObject& BuildVelkoUI(engine::Engine& e) {
    GameObject& root = VelkoDontDestroy::FindOrMakeRoot(e);
    if (GameObject* existing = root.Find("VelkoUI")) return *existing;
    if (!root.GetComponent<VelkoDontDestroy>()) root.AddComponent<VelkoDontDestroy>();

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
    fps.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    fps.gameObject().AddComponent<FPS>();
    // Fits canvases and cameras to the screen's shape once, at start-up.
    Child(ui, "AdaptScreen").AddComponent<AdaptScreen>();
    // The hidden diagnostics switch: an invisible strip along the top edge.
    GameObject& logSwitch = Child(ui, "AdLogSwitch", {0.0f, 652.0f, 0.0f});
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

void SetAdsCloseByPlayer(engine::Engine& e, bool byPlayer) {
    BuildVelkoUI(e);
    if (adsdk::SandboxAds* ads = adsdk::SandboxAds::Instance())
        ads->showDefaults.autoClose = !byPlayer;
}

void ResetVelkoLibAdsState() {
    AdsManager::ResetInstance();
    AdBridge::ResetInstance();
    Ading::ResetInstance();
    VideoAmount::ResetInstance();
    InterTiming::ResetClassState();
    VideoAD::ResetClassState();
    ApplicationMonitor::ResetClassState();
    FacebookSetup::isSetup = false;
    AppLovinSetup::isSetup = false;
    IronSourceSetup::isSetup = false;
    ChartboostSetup::isSetup = false;
    adsdk::admob::ResetForTests();
    adsdk::applovin::AppLovin::ResetInstance();
    adsdk::unity::Advertisement::ResetInstance();
    Common::instance().logOpen = false;
    Common::instance().adTestOpen = false;
    KestoConfigRequest::ResetClassState();
}

}  // namespace VelkoLib
