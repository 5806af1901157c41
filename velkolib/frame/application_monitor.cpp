/*
 * Runs the app frame from the engine's callbacks. Awake keeps one component and hands
 * Configuration the setter for the foreground gate, Start starts the ads, and Update advances the
 * idle clock and the banner schedule. On pause, EnterBackground asks the gate, the game through
 * link_ and the ad flag, and only then freezes tweens and time and shows the continue panel with
 * its content shrunk to nothing. On resume, EnterForeground grows that content back, finding it
 * through continuePanelContent. The class statics outlive a component, so ResetClassState puts
 * them back.
 */
#include "velkolib/frame/application_monitor.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

ApplicationMonitor* ApplicationMonitor::instance_ = nullptr;
GameStateLink ApplicationMonitor::link_;
float ApplicationMonitor::screenIdleTime = 0.0f;
// Steps of the opening banner schedule: 2 waits for the show after 20 seconds, 1 for the one after
// 60, and 0 means both are done.
int ApplicationMonitor::bannerCheckTwo = 2;
bool ApplicationMonitor::startUp = false;

namespace {
bool Ask(const std::function<bool()>& fn) { return fn && fn(); }
void Call(const std::function<void()>& fn) {
    if (fn) fn();
}
void SetText(engine::GameObject* parent, std::string_view child, const std::string& text) {
    // Each lookup may come back empty; the label then keeps its text.
    engine::GameObject* o = parent ? parent->FindDescendant(child) : nullptr;
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->text = text;
}
}  // namespace

void ApplicationMonitor::SetGameLink(GameStateLink link) { link_ = std::move(link); }
const GameStateLink& ApplicationMonitor::GameLink() { return link_; }

void ApplicationMonitor::ResetClassState() {
    screenIdleTime = 0.0f;
    bannerCheckTwo = 2;
    startUp = false;
    link_ = {};
}

void ApplicationMonitor::Awake() {
    // A second component destroys itself before it reaches Configuration, so the gate setter keeps
    // pointing at the first one.
    if (instance_ && instance_ != this) {
        engine().Destroy(*this);
        return;
    }
    instance_ = this;
    Common::instance();
    Configuration::instance().Init(
        [this](std::function<bool()> gate) { SetForegroundInter(gate); });
}

void ApplicationMonitor::Start() {
    // Keeps a duplicate from starting the ads a second time, should its Start still run.
    if (instance_ != this) return;
    AdsManager::instance().InitAd();
    // The engine sends no resume notice at launch, which is what marks the
    // start-up done on the phone; the frame counts as started from here.
    startUp = true;
}

void ApplicationMonitor::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void ApplicationMonitor::Update() {
    const float dt = engine().time().deltaTime;
    // Added before the touches are read, so a touch that begins in this frame still sets the clock
    // to 0.
    if (idleStart) screenIdleTime += dt;
    const engine::Input& input = engine().input();
    for (int k = 0; k < input.touchCount(); ++k) {
        const engine::TouchPhase phase = input.GetTouch(k).phase;
        if (phase == engine::TouchPhase::Began) {
            idleStart = false;
            screenIdleTime = 0.0f;
        } else if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) {
            idleStart = true;
        }
    }

    bannerAutoFreshTime += dt;
    AdsManager& ads = AdsManager::instance();
    if (bannerCheckTwo == 2 && AdsManager::bannerAutoShow && bannerAutoFreshTime > 20.0f) {
        spdlog::info("--banner first show");
        ads.ShowADBanner(BannerAlign::BOTTOM_Y_0);
        bannerCheckTwo = 1;
    }
    if (bannerCheckTwo == 1 && AdsManager::bannerAutoShow && bannerAutoFreshTime > 60.0f) {
        spdlog::info("--banner 2nd show");
        ads.ShowADBanner(BannerAlign::BOTTOM_Y_0);
        bannerCheckTwo = 0;
    }
    // The clock starts over at each refresh. The first comes past 180 seconds, and later waits are
    // drawn from 180 to 300. bannerCheckTwo is not set back here, so the 20 and 60 second shows do
    // not repeat once done.
    if (bannerAutoFreshTime > static_cast<float>(bannerNextFreshTime)) {
        bannerAutoFreshTime = 0.0f;
        bannerNextFreshTime = engine().random().Range(180, 300);
        spdlog::info("--bannerNextFreshTime {0}", bannerNextFreshTime);
        if (AdsManager::bannerAutoShow) {
            spdlog::info("--banner auto fresh");
            ads.ShowADBanner(BannerAlign::BOTTOM_Y_0);
        }
    }
    engine().WakeWithin(SecondsToNextBannerStep(), engine::WakeClock::Scaled);
}

float ApplicationMonitor::SecondsToNextBannerStep() const {
    // The refresh draws its next wait even when banners do not show itself,
    // so it is always a moment to wake for.
    float next = static_cast<float>(bannerNextFreshTime);
    // With auto show on, bannerCheckTwo at 2 and the clock at 12, the wait is min(180, 20) - 12 =
    // 8 seconds.
    if (AdsManager::bannerAutoShow && bannerCheckTwo == 2) next = std::min(next, 20.0f);
    if (AdsManager::bannerAutoShow && bannerCheckTwo == 1) next = std::min(next, 60.0f);
    return next - bannerAutoFreshTime;
}

void ApplicationMonitor::OnApplicationPause(bool paused) {
    if (paused) {
        EnterBackground();
    } else {
        EnterForeground();
    }
}

void ApplicationMonitor::EnterBackground() {
    spdlog::info("--Enter Background");
    // Cleared first, so that a check that stops early leaves EnterForeground nothing to grow.
    continuePanelContent = engine::kNoObject;
    if (!startUp || !InterTiming::Instance()) return;
    if (!forgroundInter || !forgroundInter()) return;
    if (Ask(link_.IsSccioring) || Ask(link_.IsGameOver)) return;
    if (AdBridge::IsAding()) {
        spdlog::info("--inter not show, ading is true");
        return;
    }
    spdlog::info("--inter try show when enter forground");
    Common& common = Common::instance();
    engine::GameObject* panel = common.FindObject("VelkoUI", "Continue_panel");
    // A panel already shown means play is halted; going on would run the game's hooks and
    // BreakBefore again.
    if (!panel || panel->activeSelf()) {
        spdlog::info("--inter continue panel null");
        return;
    }
    if (Ask(link_.IsMergeSeven)) Call(link_.Mode7HideNewChess);
    Call(link_.StopComboParticle);
    engine().tweens().PauseAll();
    engine().time().timeScale = 0.0f;
    InterTiming::BreakBefore();

    panel->SetActive(true);
    const bool chinese = common.isChineseLanguge() == 1;
    SetText(panel->FindDescendant("Continue_title"), "Title",
            chinese ? "欢迎再次回到游戏！" : "Welcome back to our game!");
    SetText(panel->FindDescendant("Continue_Btn"), "Text", chinese ? "继续游戏" : "Continue");
    if (engine::GameObject* content = panel->FindDescendant("Content")) {
        continuePanelContent = content->id();
        // Scaled to 0 in x and y, the content stays unseen until EnterForeground grows it to 1 in
        // half a second.
        content->SetLocalScale({0.0f, 0.0f, 1.0f});
    }
}

void ApplicationMonitor::EnterForeground() {
    if (engine::GameObject* content = engine().FindObject(continuePanelContent)) {
        // Real time: the game's time scale is 0 behind the panel.
        engine::ScaleTo(*content, engine::Vec3{1.0f, 1.0f, 1.0f}, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
    }
    startUp = true;
}

}  // namespace VelkoLib
