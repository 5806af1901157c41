/*
 * Drives the Plus One scene in a real engine without a window loop: time passes only when a helper
 * steps the engine by a fixed frame. A test sets any prefs it cares about, calls Open, then acts
 * through clicks and taps and reads the outcome from the scene, the prefs or the recorded
 * analytics lines. Global game state lives in singletons outside the engine, so it is reset around
 * each fixture. The ui and board helpers rely on instances that exist only once the scene is
 * loaded.
 */
#pragma once
// A fresh engine with the Plus One scene loaded and settled, and the small
// moves a player makes: clicking a named button, tapping a cell, waiting.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/chess.hpp"
#include "core/common_init_manager.hpp"
#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "modes/plus_one/one_init_manager.hpp"
#include "modes/plus_one/one_ui_manager.hpp"
#include "modes/plus_one/plus_one_scene.hpp"
#include "platform/analytics/analytics_clients.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "presentation/crazy_time_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"

namespace model1_test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Clears the process-wide state that would otherwise leak from one test to the next. It also
// leaves the language override at "en", which keeps text comparisons independent of the machine's
// locale.
inline void ResetGameState() {
    GameSingletons::Reset();
    VelkoLib::Configuration::ResetToBuiltIn();
    VelkoLib::VideoAD::ResetClassState();
    VelkoLib::InterTiming::ResetClassState();
    VelkoLib::Common::instance().logOpen = false;
    engine::AppsFlyerClient::Get().Reset();
    VelkoLib::Common::instance().SetLanguageOverride("en");
}

// A fixed seed makes the engine's random draws repeat, so a test meets the same board on each run.
inline engine::EngineOptions Seeded(std::uint64_t seed) {
    engine::EngineOptions options;
    options.seed = seed;
    return options;
}

class Model1Fixture : public testing::Test {
  protected:
    // The comma operator runs the reset while the argument is being evaluated, hence before the
    // engine is constructed and can read any of that state.
    explicit Model1Fixture(std::uint64_t seed = 7) : e(Seeded((ResetGameState(), seed))) {}
    // This body runs before the members are destroyed, so the engine is still alive during the
    // reset.
    ~Model1Fixture() override {
        ResetGameState();
        VelkoLib::Common::instance().SetLanguageOverride("");
    }

    // Loads Plus One on a fresh game (teaching panel already seen) and waits for the board.
    void Open() {
        auto& prefs = e.prefs();
        prefs.SetInt("FirstEnterModel1", 1);
        // Stocks get a default only when the key is absent, so a test can set TotalPut to 0 before
        // Open and keep it. A second Open on the same engine likewise keeps what play has left.
        if (!prefs.HasKey("TotalPut")) prefs.SetInt("TotalPut", 3);
        if (!prefs.HasKey("TotalFreash")) prefs.SetInt("TotalFreash", 3);
        prefs.SetInt("Sound", 1);
        gm().SelectMode = GlobalManager::Mode::PlusOne;
        e.scenes().Register("Model1", plus_one::BuildModel1Scene);
        e.scenes().LoadScene("Model1");
        e.Step(kFrame);
        // A failed ASSERT returns from Open only; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_TRUE(Settle(5.0f)) << "the board never came to rest";
    }

    GlobalManager& gm() { return GlobalManager::Instance(); }
    // Dereferences the instance directly, so the scene must have been opened first.
    OneUI::OneUIManager& ui() { return *OneUI::OneUIManager::Instance; }

    void Run(float seconds) {
        // Rounded rather than truncated, since the float quotient can fall just below a whole
        // number: 0.25 s gives 15 frames.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) e.Step(kFrame);
    }
    // Steps until the board accepts input; false after maxSeconds.
    bool Settle(float maxSeconds = 10.0f) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
            // Tested before stepping, so a board already at rest costs no frame. Input may be
            // allowed while tweens are still running, hence the second condition.
            if (gm().CanPressUI && e.tweens().FiniteCount() == 0) return true;
            e.Step(kFrame);
        }
        return gm().CanPressUI;
    }
    template <class Pred>
    bool RunUntil(Pred done, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
            if (done()) return true;
            e.Step(kFrame);
        }
        // One more look after the last step, so a condition met in the final frame still counts.
        return done();
    }

    engine::GameObject* Active(const std::string& name) { return e.Find(name); }
    bool Shown(const std::string& name) { return Active(name) != nullptr; }
    // Clicks the active button of that name as a press and release would.
    void Click(const std::string& name) {
        engine::GameObject* object = Active(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name << " is no button";
        // Calls the button itself, without pointer input. A test that needs a real release, such
        // as to start the idle count, uses TapWorld.
        button->Click();
        e.Step(kFrame);
    }
    void TapWorld(engine::Vec3 world) {
        const engine::Vec2 screen = e.mainCamera()->WorldToScreenPoint(world);
        e.input().PointerDown(screen);
        // Press and release fall in separate frames, so the game sees the pointer down for one
        // step before it goes up.
        e.Step(kFrame);
        e.input().PointerUp();
        e.Step(kFrame);
    }
    void TapCell(int i, int j) { TapWorld(CommonInitManager::StandardCellCenter(i, j)); }

    // An empty cell, or an object without a Chess, reads as 0.
    int Number(int i, int j) {
        const Chess* chess = ChessOf(OneInitManager::Instance->ChessArray[i][j]);
        return chess ? chess->RealNum : 0;
    }
    // Cell (i, j) lands at index i * 5 + j, so (2, 3) is element 13.
    std::vector<int> Numbers() {
        std::vector<int> out;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) out.push_back(Number(i, j));
        return out;
    }
    // A cell whose tap (+1) makes a group of three or more equal neighbours.
    std::optional<std::pair<int, int>> MergingTap() {
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                // The trial board is read afresh for each candidate, so the +1 of one trial never
                // reaches the next.
                std::array<std::array<int, 5>, 5> n{};
                for (int a = 0; a < 5; ++a)
                    for (int b = 0; b < 5; ++b) n[a][b] = Number(a, b);
                // For example, a 3 beside two 4s becomes a 4, and the fill below then counts a
                // group of 3.
                n[i][j] += 1;
                std::array<std::array<bool, 5>, 5> seen{};
                std::vector<std::pair<int, int>> stack{{i, j}};
                seen[i][j] = true;
                int size = 0;
                while (!stack.empty()) {
                    auto [a, b] = stack.back();
                    stack.pop_back();
                    ++size;
                    const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
                    for (const auto& s : d) {
                        const int x = a + s[0], y = b + s[1];
                        if (x < 0 || y < 0 || x > 4 || y > 4 || seen[x][y]) continue;
                        if (n[x][y] != n[i][j]) continue;
                        // Marked when pushed, not when popped; otherwise a cell reached from two
                        // neighbours would be counted twice.
                        seen[x][y] = true;
                        stack.push_back({x, y});
                    }
                }
                if (size >= 3) return std::make_pair(i, j);
            }
        }
        return std::nullopt;
    }

    // TalkingData events as "event|param=value".
    std::vector<std::string> events;
    engine::Engine e;
    // Declared after events, so it is destroyed first and its callback never writes to a dead
    // vector.
    engine::AnalyticsObserver observer{[this](const engine::AnalyticsEvent& ev) {
        if (ev.service != "talkingdata" && ev.service != "appsflyer") return;
        // AppsFlyer lines carry the "AF:" prefix and no parameters, unlike the TalkingData form.
        std::string line = ev.service == "appsflyer" ? "AF:" + ev.event : ev.event;
        for (const auto& [k, v] : ev.parameters) {
            if (ev.service == "talkingdata") line += "|" + k + "=" + v;
        }
        events.push_back(line);
    }};
    // Matches the whole line, parameters included, as in "UseProp|Type=Refresh_01".
    bool Reported(const std::string& line) const {
        for (const auto& ev : events)
            if (ev == line) return true;
        return false;
    }
};

}  // namespace model1_test
