/*
 * Plays the part of the ad networks' runtime: decides how loads and shows go, delivers delayed
 * results and keeps cards and banners on screen. Decisions start from the defaults held here, and
 * stored settings are read again at each call, so a change counts from the next load or show.
 * PlanLoad yields a delay and an outcome, the caller hands its callback to After, and Update runs
 * it once the runtime's own clock gets there. Cards and banners are remembered by object id and
 * looked up on use, so one destroyed elsewhere counts as gone.
 */
#include "platform/ads/sandbox_ads.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/ads/sandbox_ad_card.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_style.hpp"
#include "platform/ui/text.hpp"

namespace adsdk {

SandboxAds* SandboxAds::instance_ = nullptr;

SandboxAds* SandboxAds::Get() {
    if (instance_) return instance_;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::GameObject& host = e->CreateObject("SandboxAds");
    e->DontDestroyOnLoad(host);
    return &host.AddComponent<SandboxAds>();
}

SandboxAds& SandboxAds::Attach(engine::GameObject& host) {
    if (instance_) return *instance_;
    return host.AddComponent<SandboxAds>();
}

void SandboxAds::Awake() {
    // A second runtime stays passive: it takes neither the instance slot nor the probe, and its
    // OnDestroy leaves both alone.
    if (instance_) return;
    instance_ = this;
    // The driver's settle waits while a card covers the game.
    engine().SetFullScreenAdProbe([this] { return CurrentCard() != nullptr; });
}

void SandboxAds::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    // The probe captures this, so it has to go with the runtime or the engine would call into a
    // dead object.
    engine().SetFullScreenAdProbe({});
}

float SandboxAds::FloatSetting(const std::string& key, float fallback) const {
    const auto& prefs = engine().prefs();
    return prefs.HasKey(key) ? prefs.GetFloat(key, fallback) : fallback;
}

int SandboxAds::IntSetting(const std::string& key, int fallback) const {
    const auto& prefs = engine().prefs();
    return prefs.HasKey(key) ? prefs.GetInt(key, fallback) : fallback;
}

std::string SandboxAds::Text(std::string_view key) const { return engine().prefs().GetString(key); }

bool SandboxAds::Flag(std::string_view key, bool fallback) const {
    return IntSetting(std::string(key), fallback ? 1 : 0) != 0;
}

NetworkBehaviour SandboxAds::Behaviour(std::string_view network) const {
    NetworkBehaviour b;
    if (auto it = networkDefaults.find(network); it != networkDefaults.end()) b = it->second;
    const std::string prefix = "sandbox." + std::string(network) + ".";
    b.latencyMin = std::max(0.0f, FloatSetting(prefix + "latencyMin", b.latencyMin));
    // The lower bound is settled first and can raise the upper one: a stored minimum of 5 against
    // a default maximum of 3 gives 5 and 5, a fixed latency.
    b.latencyMax = std::max(b.latencyMin, FloatSetting(prefix + "latencyMax", b.latencyMax));
    b.fillPercent = std::clamp(IntSetting(prefix + "fill", b.fillPercent), 0, 100);
    b.failLoads = IntSetting(prefix + "failLoad", b.failLoads ? 1 : 0) != 0;
    b.failShows = IntSetting(prefix + "failShow", b.failShows ? 1 : 0) != 0;
    return b;
}

ShowSettings SandboxAds::Show() const {
    ShowSettings s = showDefaults;
    s.interDuration = std::max(0.0f, FloatSetting("sandbox.ads.interDuration", s.interDuration));
    s.videoDuration = std::max(0.0f, FloatSetting("sandbox.ads.videoDuration", s.videoDuration));
    s.closableAfter = std::max(0.0f, FloatSetting("sandbox.ads.closableAfter", s.closableAfter));
    s.autoClose = IntSetting("sandbox.ads.autoClose", s.autoClose ? 1 : 0) != 0;
    return s;
}

LoadPlan SandboxAds::PlanLoad(std::string_view network) {
    const NetworkBehaviour b = Behaviour(network);
    LoadPlan plan;
    // Draws only when there is something to draw, so fixed settings leave
    // the game's random sequence alone.
    plan.delay = b.latencyMax > b.latencyMin
                     ? engine().random().RangeFloat(b.latencyMin, b.latencyMax)
                     : b.latencyMin;
    // A forced failure still takes the latency, and is checked before the fill so that it makes no
    // draw for it.
    if (b.failLoads) {
        plan.filled = false;
        plan.error = "Internal error";
    } else if (b.fillPercent <= 0) {
        plan.filled = false;
    } else if (b.fillPercent < 100) {
        // With a fill of 30, a draw of 29 fills and a draw of 30 does not.
        plan.filled = engine().random().Range(0, 100) < b.fillPercent;
    }
    if (!plan.filled && plan.error.empty()) plan.error = "No fill";
    return plan;
}

void SandboxAds::After(float seconds, std::weak_ptr<void> token, std::function<void()> fn) {
    seconds = std::max(0.0f, seconds);
    // Due times are on clock_, which moves only in Update: with the clock at 10.0, a delay of 2.5
    // is due at 12.5. A delay of 0 runs in the next Update, even when a callback of the current
    // one asks for it.
    pending_.push_back(Pending{clock_ + seconds, std::move(token), std::move(fn)});
    // This frame's update may have run already; from the next one on the
    // update asks by itself.
    engine().WakeWithin(seconds);
}

void SandboxAds::Update() {
    clock_ += engine().time().unscaledDeltaTime;
    // Callbacks may schedule more; run only what is due now, in due order.
    std::vector<Pending> due;
    // Entries not yet due move to the front and stay. The rest are moved out before any callback
    // runs, since After may grow pending_ and invalidate its iterators. At 2.0 with entries due at
    // 1.9, 2.5 and 1.2, the 2.5 stays and the others run as 1.2, 1.9; equal times keep their
    // scheduling order.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const Pending& p) { return p.due > clock_; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (auto& p : due) {
        // Checked just before each call, so an earlier callback can still cancel a later one by
        // letting its token go.
        if (!p.token.expired() && p.fn) p.fn();
    }
    // A still screen wakes when the next result is due.
    double next = -1.0;
    // Searched after the callbacks so that what they scheduled counts. An expired entry asks for
    // no frame, but stays in pending_ until its time.
    for (const Pending& p : pending_) {
        if (!p.token.expired() && (next < 0.0 || p.due < next)) next = p.due;
    }
    if (next >= 0.0) engine().WakeWithin(next - clock_);
}

bool SandboxAds::ShowCard(std::string_view network, const std::string& networkTitle, AdKind kind,
                          ShowCallbacks callbacks) {
    // Both refusals come before anything is built; the callbacks are then dropped uncalled, and
    // the false return is the caller's only sign.
    if (Behaviour(network).failShows) {
        spdlog::warn("sandbox ads: {} failed to show (failShow is set)", network);
        return false;
    }
    if (CurrentCard()) {
        spdlog::warn("sandbox ads: an ad is already on screen, {} not shown", network);
        return false;
    }
    engine::GameObject& card = SandboxAdCard::Build(gameObject(), networkTitle, kind, Show(),
                                                    language_, std::move(callbacks));
    card_ = card.id();
    return true;
}

engine::GameObject* SandboxAds::CurrentCard() const {
    engine::GameObject* card = engine().FindObject(card_);
    return card && !card->isDestroyed() ? card : nullptr;
}

void SandboxAds::ShowBanner(std::string_view network, const std::string& networkTitle) {
    // A strip already up is left as it is, even when the title differs.
    if (BannerShown(network)) return;
    engine::GameObject& strip =
        engine().CreateObject("SandboxBanner_" + std::string(network), &gameObject());
    auto& canvas = strip.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 900;
    engine::GameObject& bar = engine().CreateObject("Banner", &strip);
    bar.SetLocalPosition({0.0f, -engine::Canvas::kReference.y / 2 + 55.0f, 0.0f});
    // The kit's well and ink, in the theme of the moment; the strip outlives
    // scenes, so it carries both colours for the theme pass.
    namespace kit = engine::kit;
    const bool dark = kit::DarkThemeStored(engine().prefs());
    bar.AddComponent<engine::Image>("", engine::Vec2{750.0f, 110.0f});
    kit::SetThemedColour(bar, kit::kWell, kit::kDarkWell, dark);
    engine::GameObject& label = engine().CreateObject("BannerText", &bar);
    const std::string caption = Say(language_, "Test Ad · ", "测试广告 · ") + networkTitle +
                                Say(language_, " banner", " 横幅");
    label.AddComponent<engine::Text>(caption, kit::kBodySize, engine::Vec2{700.0f, 90.0f});
    kit::SetThemedColour(label, kit::kMutedInk, kit::kDarkMutedInk, dark);
    banners_[std::string(network)] = strip.id();
}

void SandboxAds::HideBanner(std::string_view network) {
    auto it = banners_.find(network);
    if (it == banners_.end()) return;
    if (engine::GameObject* strip = engine().FindObject(it->second)) engine().Destroy(*strip);
    // The entry goes even when its strip was already gone.
    banners_.erase(it);
}

bool SandboxAds::BannerShown(std::string_view network) const {
    auto it = banners_.find(network);
    if (it == banners_.end()) return false;
    const engine::GameObject* strip = engine().FindObject(it->second);
    return strip && !strip->isDestroyed();
}

}  // namespace adsdk
