// The library's persistent tree on a still screen: run every frame and only
// at its due moments, it logs the same lines at the same moments (banner
// schedule, preload rounds, a rewarded video's pay-out) and ends with the
// same ad clock; and it is due exactly when its next step is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "../../platform/wake_moments.hpp"
#include "../ads/ads_fixture.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/admob_setup.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/common.hpp"

namespace {

using waketest::Pace;

struct Case {
    const char* name;
    std::function<void(engine::Engine&)> prepare;
    const char* shows = "--banner";  // a line the case must log
};

const Case kCases[] = {
    {"banners on their own schedule", [](engine::Engine&) {}},
    {"banners only on request",
     [](engine::Engine&) { VelkoLib::AdsManager::bannerAutoShow = false; }, "--start ad timer"},
    {"diagnostics shown", [](engine::Engine&) { VelkoLib::Common::instance().logOpen = true; }},
    {"a rewarded video watched to its end",
     [](engine::Engine& e) {
         e.scheduler().After(1.5f, [] { VelkoLib::VideoAD::PreLoadVideo(VelkoLib::AD_ADMOB); });
         e.scheduler().After(4.0f, [] { VelkoLib::AdmobSetup::Instance()->ShowVideo(); });
     },
     "--Admob video reward exe call back"},
};

class LibraryWakeTest : public adstest::AdsFixture {
  protected:
    struct Outcome {
        std::vector<waketest::Moment> lines;
        float adClock = 0.0f;
        float storedClock = 0.0f;
        std::vector<waketest::Moment> logTexts;  // the diagnostics line as shown
    };

    Outcome Play(const Case& c, Pace pace, double seconds) {
        TearDown();
        SetUp();
        waketest::LogMoments log(*e);
        Build();
        c.prepare(*e);
        const auto* logText = e->Find("LogShowText")->GetComponent<engine::Text>();
        auto& watch = e->CreateObject("Watch").AddComponent<waketest::ChangeWatch>(
            [logText] { return logText->text; });
        waketest::Advance(*e, pace, seconds);
        return {log.Lines("--"), VelkoLib::InterTiming::Instance()->GetCurrTime(),
                e->prefs().GetFloat(VelkoLib::InterTiming::COUNT_TIME), watch.changes};
    }
};

TEST_F(LibraryWakeTest, LeftAloneItActsAtTheSameMoments) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Outcome everyFrame = Play(c, Pace::EveryFrame, 200.0);
        const Outcome dueOnly = Play(c, Pace::DueOnly, 200.0);
        ASSERT_TRUE(
            std::any_of(everyFrame.lines.begin(), everyFrame.lines.end(),
                        [&](const waketest::Moment& m) { return m.what.rfind(c.shows, 0) == 0; }));
        waketest::ExpectSameMoments(everyFrame.lines, dueOnly.lines);
        // The ad clock counts play time, not the frames a sleeping window drew.
        EXPECT_NEAR(everyFrame.adClock, 200.0f, 0.1f);
        EXPECT_NEAR(dueOnly.adClock, everyFrame.adClock, 1.5f * waketest::kFrame);
        EXPECT_EQ(dueOnly.storedClock, everyFrame.storedClock);
        waketest::ExpectSameMoments(everyFrame.logTexts, dueOnly.logTexts);
    }
}

TEST_F(LibraryWakeTest, AStillTreeIsDueAtItsNextStepOnly) {
    struct Due {
        const char* name;
        std::function<void(engine::Engine&)> prepare;
        double least, most;  // seconds from 5 s in
    };
    const Due cases[] = {
        {"the first banner at 20 s", [](engine::Engine&) {}, 15.0 - 1e-3, 15.0 + 1e-3},
        {"the first preload round at 30 s",
         [](engine::Engine&) { VelkoLib::AdsManager::bannerAutoShow = false; }, 25.0 - 1e-3,
         25.0 + 1e-3},
        {"the diagnostics text twice a second",
         [](engine::Engine&) { VelkoLib::Common::instance().logOpen = true; }, 0.0 + 1e-6, 0.5},
        {"nothing while game time halts", [](engine::Engine& en) { en.time().timeScale = 0.0f; },
         INFINITY, INFINITY},
    };
    for (const Due& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build();
        c.prepare(*e);
        Seconds(5.0f);  // the first loads are in
        const double due = waketest::SecondsUntilDue(*e);
        EXPECT_GE(due, c.least);
        EXPECT_LE(due, c.most);
    }
}

}  // namespace
