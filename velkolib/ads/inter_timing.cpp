/*
 * Decides when an interstitial may appear and runs the short ad break around it. A frame-driven
 * clock, saved in the preferences, must reach the configured period; InterShowTiming then resets
 * it and starts the break, whose timer leads to InterShow. InterShow locks Ading, asks AdsManager
 * for the ad and arms a watch that releases the lock if nothing opens. The networks report back
 * through InterOpened and AdBreakHidden. Hooks are static, and a scene unload drops them and
 * cancels a break in progress. The same file also writes the on-screen ad log.
 */
#include "velkolib/ads/inter_timing.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/network_bridges.hpp"
#include "velkolib/ads/scene_unload_watch.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/analytics/track_event.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/build_date.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/timer.hpp"

namespace VelkoLib {

InterTiming* InterTiming::instance_ = nullptr;
bool InterTiming::isPlayFirstInter = true;
// The hooks are static, so they outlive the component; OnSceneUnloaded and ResetClassState clear
// them.
InterTiming::AdBreakCallback InterTiming::beforeCall;
InterTiming::AdBreakCallback InterTiming::afterCall;

namespace {
engine::GameObject* AdBreak() { return Common::instance().FindObject("VelkoUI", "AdBreak"); }

void RunHook(const InterTiming::AdBreakCallback& hook) {
    if (!hook) return;
    InterTiming::AdBreakCallback copy = hook;  // the hook may replace itself
    copy();
}
}  // namespace

void InterTiming::ResetClassState() {
    isPlayFirstInter = true;
    beforeCall = nullptr;
    afterCall = nullptr;
}

void InterTiming::Awake() {
    if (instance_ && instance_ != this) {
        // The flag makes Start and Update do nothing if the engine still calls them on this
        // duplicate before it is removed.
        duplicate_ = true;
        engine().Destroy(*this);
        return;
    }
    instance_ = this;
}

void InterTiming::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Creates a clock at zero only if there is none yet, since AddTimeStore may already have made one
// holding the stored time.
void InterTiming::Start() {
    if (duplicate_) return;
    deltaTimeNormal =
        engine().time().unscaledDeltaTime > 0 ? engine().time().unscaledDeltaTime : 1.0f / 60.0f;
    if (!timing) CreateClock(0.0f);
}

void InterTiming::CreateClock(float value) {
    timing = std::make_unique<Timing>();
    timing->SetCurrTime(value);
    timing->BeginTiming();
    timing->AddSaveTiming([this] { SaveTime(); });
}

int InterTiming::FramesOfThisStep() {
    const engine::Time& t = engine().time();
    const int rate = t.targetFrameRate > 0 ? t.targetFrameRate : 60;
    // A little slack so that a 1/60-s float step always counts one frame.
    const double owed = frameCarry_ + static_cast<double>(t.unscaledDeltaTime) * rate;
    const int frames = static_cast<int>(owed + 1e-3);
    frameCarry_ = owed - frames;
    return frames;
}

void InterTiming::Update() {
    if (duplicate_ || !timing) return;
    // The clock counts frames, 1/60 s each. A window that sleeps on a still
    // screen makes the time up in longer steps afterwards; such a step counts
    // the frames it stands for, so that the clock keeps counting play time.
    const int frames = FramesOfThisStep();
    for (int k = 0; k < frames; ++k) {
        timing->TickTiming(engine().time().deltaTime, engine().time().targetFrameRate);
    }
    ShowLog(frames);
}

// Writes only when the clock is more than 20 ahead of the stored value, which keeps preference
// writes rare. From a stored 0, a clock of 20 writes nothing, while 21 is stored and the next
// write waits until the clock passes 41.
void InterTiming::SaveTime() {
    auto& prefs = engine().prefs();
    if (timing->CurrTime() > prefs.GetFloat(COUNT_TIME) + 20.0f) {
        prefs.SetFloat(COUNT_TIME, timing->CurrTime());
    }
}

// Stored value and clock must go to zero together. With an old stored value of 60 left in place,
// SaveTime would write nothing until the new clock passed 80.
void InterTiming::ResetSaveTime() {
    engine().prefs().SetFloat(COUNT_TIME, 0.0f);
    if (!timing) CreateClock(0.0f);
    timing->SetCurrTime(0.0f);
    timing->BeginTiming();
}

// Brings the saved time into the clock: a running clock at 5 with 40 stored becomes 45. Each
// further call adds the stored value again, so it belongs once at start-up.
void InterTiming::AddTimeStore() {
    auto& prefs = engine().prefs();
    if (!prefs.HasKey(COUNT_TIME)) prefs.SetFloat(COUNT_TIME, 0.0f);
    const float stored = prefs.GetFloat(COUNT_TIME);
    if (!timing) {
        CreateClock(stored);
    } else {
        timing->SetCurrTime(timing->CurrTime() + stored);
    }
}

// Setting a hook also ensures the unload watch, because a hook may refer to objects of its scene.
// Passing an empty function just removes the hook.
void InterTiming::SetAdBreakBefore(AdBreakCallback fn) {
    beforeCall = std::move(fn);
    if (beforeCall) SceneUnloadWatch::Ensure();
}

void InterTiming::SetAdBreakAfter(AdBreakCallback fn) {
    afterCall = std::move(fn);
    if (afterCall) SceneUnloadWatch::Ensure();
}

void InterTiming::BreakBefore() { RunHook(beforeCall); }
void InterTiming::BreakAfter() { RunHook(afterCall); }

// Returns true only when a break or an ad was actually started. The gate is inclusive: a clock of
// exactly the period passes.
bool InterTiming::InterShowTiming(const std::string& name) {
    InterTiming* self = instance_;
    if (!self || !self->timing) return false;
    AdsManager& ads = AdsManager::instance();
    const float clock = self->timing->CurrTime();
    const float period = Configuration::InterShowPeriod;
    const bool ready = ads.IsInterReady();
    const bool enabled = ads.adsEnabled();
    spdlog::info("--inter timing {} clock {:.1f} period {} ready {} ads {}", name, clock, period,
                 ready, enabled);
    // Kept because InterShow may run later, from the break timer, and reports this name as the ad
    // position.
    self->timingName = name;
    // Counted when the time is up and ads are on, even if no network is ready, so these events
    // measure opportunities and not ads shown.
    if (clock >= period && enabled) {
        TrackEvent::AFTrackCommonInterShow(name);
        if (isPlayFirstInter && name == Configuration::AFFirstInterTimingName) {
            TrackEvent::AFTrackplayFirstInterShow(name);
            isPlayFirstInter = false;
        }
    }
    if (clock < period || !ready || !enabled) return false;
    // Reset before the break begins, so that a second call during the break finds the clock short
    // of a positive period and is turned away.
    self->ResetSaveTime();
    return self->StartBreak();
}

// Without an AdBreak object the ad is requested at once and the before hook is not run. Otherwise
// the hook runs, the break screen appears and the timer requests the ad.
bool InterTiming::StartBreak() {
    engine::GameObject* adBreak = AdBreak();
    if (!adBreak) {
        InterShow();
        return true;
    }
    BreakBefore();
    adBreak->SetActive(true);
    if (engine::GameObject* text = adBreak->FindDescendant("AdBreakText")) text->SetActive(true);
    // Each break gets its own number, and the timer callback acts only if that number is still
    // current. If break 4 is cancelled by a scene unload the counter becomes 5, so the callback
    // holding 4 does nothing. The callback also reads instance_ afresh, in case the component has
    // been destroyed meanwhile.
    const int generation = ++breakGeneration_;
    Timer& timer = Timer::createLibraryTimer("InterShowTimer");
    timer.startTiming(
        1.0f,
        [generation] {
            InterTiming* self = instance_;
            if (self && self->breakGeneration_ == generation && self->isAdBreaking)
                self->InterShow();
        },
        nullptr, true, false, true);
    isAdBreaking = true;
    // The break belongs to the scene it interrupts.
    SceneUnloadWatch::Ensure();
    return true;
}

// The hidden timer closes the break screen even if no network reports a close. The Ading lock is
// taken before the request, and either the ad's close event or the open watch gives it back.
void InterTiming::InterShow() {
    Timer& hidden = Timer::createLibraryTimer("HiddenTimer");
    hidden.startTiming(
        1.0f,
        [] {
            if (InterTiming* self = instance_) self->AdBreakHidden();
        },
        nullptr, true, false, true);
    Ading::instance().Lock();
    // Armed first: a network may open the ad within its show call.
    openWatch_.Arm("InterOpenTimer", [] {
        spdlog::warn("--inter did not open within {} s, ading released", OpenWatch::kOpenSeconds);
        Ading::instance().Unlock();
    });
    AdsManager::instance().ShowADInter();
    TrackEvent::Track("InterAdsPos", "Position", timingName);
    ResetSaveTime();
}

// Called by the network listeners when their ad appears, so that the open watch knows the ad did
// open. Static, so the callers need no instance.
void InterTiming::InterOpened() {
    if (instance_) instance_->openWatch_.Opened();
}

// Reached from the hidden timer as well as from the networks' close events. It works without an
// AdBreak object, and the after hook runs in that case too.
void InterTiming::AdBreakHidden() {
    engine::GameObject* adBreak = AdBreak();
    BreakAfter();
    if (adBreak) adBreak->SetActive(false);
    isAdBreaking = false;
}

// Drops the hooks without running them, since their scene is gone. This happens even when no
// component exists or no break is running.
void InterTiming::OnSceneUnloaded() {
    beforeCall = nullptr;
    afterCall = nullptr;
    InterTiming* self = instance_;
    if (!self || !self->isAdBreaking) return;
    spdlog::info("--ad break closed, its scene unloaded");
    // Makes the number held by the pending break timer out of date, so no ad is requested for the
    // closed break.
    ++self->breakGeneration_;
    if (engine::GameObject* adBreak = AdBreak()) adBreak->SetActive(false);
    self->isAdBreaking = false;
}

engine::Text* InterTiming::LogText() const {
    engine::GameObject* logObject = engine().Find("LogShowText");
    if (!logObject) logObject = Common::instance().FindObject("VelkoUI", "LogShowText");
    return logObject ? logObject->GetComponent<engine::Text>() : nullptr;
}

// Counts frames rather than calls, so long steps keep the refresh rate. The modulo keeps the
// overshoot: passing the limit by 2 frames leaves a count of 2.
void InterTiming::ShowLog(int frames) {
    if (!Common::instance().logOpen) return;
    frame_count += frames;
    engine::Text* text = LogText();
    if (frame_count >= HALF_TARGET_FRAME) {
        frame_count %= HALF_TARGET_FRAME;
        if (text) WriteLog(*text);
    }
    // A shown text is refreshed on time even on a still screen.
    if (text && text->gameObject().activeInHierarchy()) {
        const engine::Time& t = engine().time();
        const int rate = t.targetFrameRate > 0 ? t.targetFrameRate : 60;
        // Asks the engine to wake when the next refresh is due: the frames still missing, less the
        // carried fraction, divided by the rate. With 15 frames left, no carry and a rate of 60
        // that is 0.25 s.
        engine().WakeWithin((HALF_TARGET_FRAME - frame_count - frameCarry_) / rate);
    }
}

void InterTiming::WriteLog(engine::Text& text) {
    auto& fb = FBAudienceBridge::instance();
    auto& ads = AdsManager::instance();
    auto bit = [](bool b) { return b ? "1" : "0"; };
    std::string s =
        fmt::format("{}-{}", static_cast<int>(GetCurrTime()), Configuration::InterShowPeriod);
    s += " ";
    // Two digits per pair, Audience Network then AdMob, the same order in which the slots are
    // served. With only FB1 and AM2 ready this part reads 100100.
    for (int i = 1; i <= 3; ++i)
        s += std::string(bit(fb.FBInterReady(i))) + bit(fb.AdmobInterReady(i));
    s += std::string("-") + bit(ads.IsInterGroup2Ready()) + "-" + bit(ads.IsInterGroup3Ready());
    s += " ";
    for (int i = 1; i <= 3; ++i)
        s += std::string(bit(fb.FBVideoReady(i))) + bit(fb.AdmobVideoReady(i));
    // VideoAD may not exist yet; its group flags and current name are then written as 0.
    VideoAD* video = VideoAD::instance();
    s += std::string("-") + bit(video && video->IsVideoGroup2Ready()) + "-" +
         bit(video && video->IsVideoGroup3Ready());
    s += std::string(" ") + bit(Common::instance().adTestOpen) + "-" + ads.currInterName + "-" +
         (video ? video->currVideoName : std::string("0"));
    s += fmt::format("\nv{}-b{}", BuildDate::VersionText(), AdBridge::instance().GetBuildNumber());
    text.text = s;
}

}  // namespace VelkoLib
