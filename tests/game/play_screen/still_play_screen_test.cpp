// Every mode's play screen left alone after a release: stepped as a window
// that sleeps until the engine's next due moment, the tool hint pulses at
// 20, 40 and 60 idle seconds as when every frame runs, and between pulses
// the screen sleeps: nothing is due before the next pulse but the end of
// the hint's own five-second timer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "modes/registered_modes.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_manager.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/mode_catalog.hpp"
#include "scenes/scene_registry.hpp"
#include "tests/game/play_scene_test.hpp"
#include "tests/game/window_steps.hpp"

namespace {

using Mode = GlobalManager::Mode;
using window_steps::kFrame;

constexpr double kLeftAlone = 66.0;

// One mode's screen, entered with its teaching card seen and its board dealt.
class StillScreen {
  public:
    StillScreen(Mode mode, std::uint64_t seed) : e(engine::EngineOptions{seed}) {
        scene_test::ResetSingletons();
        auto catalog = std::make_shared<play_screen::ModeCatalog>();
        modes::RegisterModes(*catalog);
        scenes::RegisterModeScenes(e, catalog);
        e.scenes().Register("End", [](engine::Engine& en) { en.CreateObject("EndMarker"); });
        e.scenes().Register("Start", [](engine::Engine& en) { en.CreateObject("StartMarker"); });
        const mode_table::ModeEntry& entry = *mode_table::FindMode(mode);
        GlobalManager::Instance().SelectMode = mode;
        auto& prefs = e.prefs();
        prefs.SetInt(entry.keys.First, 1);
        for (const char* stock : {"TotalPut", "TotalFreash", "TotalNextOne"})
            prefs.SetInt(stock, 3);
        e.scenes().LoadScene(std::string(entry.scene));
        for (int k = 0; k < 600 && !Dealt(); ++k) e.Step(static_cast<float>(kFrame));
        // What the start-up has put off (buttons that wake after the deal) is over.
        window_steps::EveryFrame(e, 1.0, {});
        // The idle clock runs from a release; this one is on the bare backdrop.
        const engine::Vec2 corner = e.mainCamera()->WorldToScreenPoint({-5.0f, 8.0f, 0.0f});
        e.input().PointerDown(corner);
        e.Step(static_cast<float>(kFrame));
        e.input().PointerUp();
        e.Step(static_cast<float>(kFrame));
    }
    ~StillScreen() { scene_test::ResetSingletons(); }

    bool Dealt() {
        return GlobalManager::Instance().CanPressUI && e.tweens().FiniteCount() == 0 &&
               !e.startsPending();
    }
    // Called after every frame: notes the moment each pulse starts.
    void NotePulse(double now) {
        const bool started = CommonUIManager::shakeTipStart;
        if (started && !pulsing_) pulses.push_back(now);
        pulsing_ = started;
        if (!firstMotion && e.tweens().PlayingCount() > 0) firstMotion = now;
    }

    engine::Engine e;
    std::vector<double> pulses;         // seconds after the release
    std::optional<double> firstMotion;  // when a tween first played after the release

  private:
    bool pulsing_ = false;
};

// What keeps a screen from sleeping although nobody touches it.
enum class Moving {
    Nothing,
    HintAfterTenSeconds,  // Make Ten pulses a possible move from ten idle seconds on
    TurningPair,          // Merge Seven's indicator turns beside a waiting pair
};

struct Case {
    Mode mode;
    std::uint64_t seed;
    Moving moving;
};

const Case kCases[] = {
    {Mode::PlusOne, 3, Moving::Nothing},
    {Mode::MatchTwo, 3, Moving::Nothing},
    {Mode::AddThree, 3, Moving::Nothing},
    {Mode::MergeSeven, 1, Moving::Nothing},  // a single tile waits
    {Mode::MergeSeven, 3, Moving::TurningPair},
    {Mode::MakeTen, 3, Moving::HintAfterTenSeconds},
    {Mode::TwoN, 3, Moving::Nothing},
};

bool Near(double a, double b) { return std::abs(a - b) <= kFrame + 1e-6; }

TEST(StillPlayScreen, HintPulsesWhenDueAndNothingElseWakesTheScreen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(GlobalManager::ModeName(c.mode)) + " seed " +
                     std::to_string(c.seed));
        std::vector<double> everyFrame;
        std::optional<double> hintEveryFrame;
        {
            StillScreen screen(c.mode, c.seed);
            double now = 0.0;
            window_steps::EveryFrame(screen.e, kLeftAlone, [&] {
                now += kFrame;
                screen.NotePulse(now);
            });
            everyFrame = screen.pulses;
            hintEveryFrame = screen.firstMotion;
        }
        StillScreen screen(c.mode, c.seed);
        if (c.mode == Mode::MergeSeven) {
            EXPECT_EQ(GlobalManager::Instance().sevenfreash,
                      c.moving == Moving::TurningPair ? GlobalManager::ModeSevenFreashCount::Two
                                                      : GlobalManager::ModeSevenFreashCount::One);
        }
        window_steps::WindowSteps window(screen.e);
        window.Run(kLeftAlone, [&] { screen.NotePulse(window.now()); });

        ASSERT_EQ(everyFrame.size(), 3u);
        ASSERT_EQ(screen.pulses.size(), everyFrame.size());
        for (std::size_t k = 0; k < everyFrame.size(); ++k) {
            EXPECT_NEAR(everyFrame[k], 20.0 * static_cast<double>(k + 1), 2 * kFrame);
            EXPECT_TRUE(Near(screen.pulses[k], everyFrame[k]))
                << "pulse " << k << " at " << screen.pulses[k] << " s, every frame "
                << everyFrame[k] << " s";
        }

        const auto& sleeps = window.sleeps();
        switch (c.moving) {
            case Moving::Nothing: {
                // Each sleep ends at a pulse, at the end of the hint's timer
                // five seconds later, or at the end of the time left alone.
                for (const auto& sleep : sleeps) {
                    bool due = sleep.to >= kLeftAlone - 1e-6;
                    for (double pulse : everyFrame) {
                        due = due || Near(sleep.to, pulse) || Near(sleep.to, pulse + 5.0);
                    }
                    EXPECT_TRUE(due)
                        << "woke at " << sleep.to << " s, asleep since " << sleep.from << " s";
                }
                for (double pulse : everyFrame) {
                    bool slept = false;
                    for (const auto& sleep : sleeps) slept = slept || Near(sleep.to, pulse);
                    EXPECT_TRUE(slept) << "not asleep until the pulse at " << pulse << " s";
                }
                break;
            }
            case Moving::HintAfterTenSeconds:
                // Asleep once, until the hint starts; it pulses from then on.
                ASSERT_EQ(sleeps.size(), 1u);
                ASSERT_TRUE(hintEveryFrame.has_value());
                EXPECT_LE(*hintEveryFrame, 10.0 + kFrame);
                EXPECT_TRUE(Near(sleeps[0].to, *hintEveryFrame))
                    << "hint at " << sleeps[0].to << " s, every frame " << *hintEveryFrame << " s";
                EXPECT_GT(screen.e.tweens().PlayingCount(), 0u);
                break;
            case Moving::TurningPair:
                EXPECT_TRUE(sleeps.empty());
                break;
        }
    }
}

// Play time is stored at every tenth second: a sleep made up in long steps
// passes each of those seconds as the frames of a running screen do.
TEST(StillPlayScreen, PlayTimeIsStoredAsWhenEveryFrameRuns) {
    const char* key = GlobalManager::KeysOf(Mode::PlusOne)->StatTimer;
    for (double seconds : {9.5, 25.0, 66.0}) {
        SCOPED_TRACE(seconds);
        int everyFrame = 0;
        {
            StillScreen screen(Mode::PlusOne, 3);
            window_steps::EveryFrame(screen.e, seconds, {});
            everyFrame = screen.e.prefs().GetInt(key);
        }
        StillScreen screen(Mode::PlusOne, 3);
        window_steps::WindowSteps(screen.e).Run(seconds);
        EXPECT_EQ(screen.e.prefs().GetInt(key), everyFrame);
        EXPECT_GE(everyFrame, static_cast<int>(seconds) / 10 * 10);
    }
}

}  // namespace
