/*
 * Counts play time in one surviving object and uses the count to decide when an interstitial may
 * show. Awake settles which copy stays, Start restores the stored count, and Update ticks the
 * timer, whose save callback writes the count back in steps. The two checks compare the count with
 * DueTime and otherwise ask for a preload.
 */
#include "presentation/use_timing.hpp"

#include <spdlog/spdlog.h>

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/analytics/track_event.hpp"

UseTiming* UseTiming::Instance = nullptr;

void UseTiming::Awake() {
    if (Instance && Instance != this) {
        // The flag keeps Start and Update idle should they still run on this copy after the
        // Destroy request.
        duplicate_ = true;
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(gameObject().root());
}

void UseTiming::Start() {
    if (duplicate_) return;
    engine().time().targetFrameRate = 60;
    auto& prefs = engine().prefs();
    if (!prefs.HasKey(COUNT_TIME)) prefs.SetFloat(COUNT_TIME, 0.0f);
    timing = std::make_unique<VelkoLib::Timing>();
    timing->SetCurrTime(prefs.GetFloat(COUNT_TIME));
    timing->BeginTiming();
    // The callback captures this, and the timer holding it is owned by the same object.
    timing->AddSaveTiming([this] { SaveTime(); });
}

void UseTiming::Update() {
    if (duplicate_ || !timing) return;
    timing->TickTiming(engine().time().deltaTime, engine().time().targetFrameRate);
}

void UseTiming::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UseTiming::SaveTime() {
    if (!timing) return;
    auto& prefs = engine().prefs();
    // With 40 stored, nothing is written until the count passes 60, which keeps writes to the
    // store rare.
    if (timing->CurrTime() > prefs.GetFloat(COUNT_TIME) + kSaveStep) {
        prefs.SetFloat(COUNT_TIME, timing->CurrTime());
    }
}

void UseTiming::ResetSaveTime() {
    // The stored value must drop too, or SaveTime would store nothing until the new count had
    // passed the old one by kSaveStep.
    engine().prefs().SetFloat(COUNT_TIME, 0.0f);
    if (!timing) timing = std::make_unique<VelkoLib::Timing>();
    timing->RestartTiming();
}

bool UseTiming::IfADinterShow() const { return GlobalManager::Instance().IsTotorialDone(); }

void UseTiming::ShowAndReport(const std::string& timingName) {
    VelkoLib::AdsManager::instance().ShowADInter();
    VelkoLib::TrackEvent::Track("InterTiming", "Timing", timingName);
}

void UseTiming::ThreeTiming(const std::string& timingName) {
    const float now = GetCurrTime();
    spdlog::info("--ThreeTiming check inter show  current time {} > {}?", now, DueTime());
    auto& ads = VelkoLib::AdsManager::instance();
    // Without a timer the count reads 0, so this branch is taken and only a preload follows.
    if (now < DueTime() || !ads.IsInterReady()) {
        ads.PreLoadInter();
        return;
    }
    if (engine().scenes().activeScene() == "End") {
        spdlog::info("--ThreeTiming inter end show");
        ShowAndReport("End" + timingName);
        if (timing) timing->SetCurrTime(0.0f);
    } else if (IfADinterShow()) {
        spdlog::info("--ThreeTiming inter enter enable show");
        ShowAndReport(timingName);
        ResetSaveTime();
    }
}

void UseTiming::InterShowTiming(const std::string& timingName) {
    const float now = GetCurrTime();
    spdlog::info("--one two check inter show  current time {} > {}?", now, DueTime());
    auto& ads = VelkoLib::AdsManager::instance();
    // Unlike ThreeTiming, this check looks at neither the scene nor the tutorial. With a period of
    // 60, it passes from 90 seconds on.
    if (now >= DueTime() && ads.IsInterReady()) {
        ShowAndReport(timingName);
        ResetSaveTime();  // restarts a paused counter too
        return;
    }
    ads.PreLoadInter();
}
