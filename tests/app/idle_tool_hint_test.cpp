// The program as it runs (the library's tree, the start menu, the app
// frame's idle clock): each mode entered from the start menu with its
// teaching card seen, then left alone for 66 s. Passed with `idle` (a window
// that sleeps to its next due moment) the tool hint pulses at the moments it
// pulses with `wait` (every frame), at 20, 40 and 60 idle seconds, and the
// screen ends in the same state.
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_hooks.hpp"
#include "app/game_session.hpp"
#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/driver.hpp"
#include "program_run.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/application_monitor.hpp"

namespace {

using Mode = GlobalManager::Mode;

// Notes the game time of every log line that contains `text`.
class MomentSink : public spdlog::sinks::base_sink<std::mutex> {
  public:
    MomentSink(const engine::Engine& engine, std::string text)
        : engine_(engine), text_(std::move(text)) {}
    std::vector<double> moments;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string_view line(msg.payload.data(), msg.payload.size());
        if (line.find(text_) != std::string_view::npos) {
            moments.push_back(engine_.time().unscaledTime);
        }
    }
    void flush_() override {}

  private:
    const engine::Engine& engine_;
    std::string text_;
};

struct LeftAlone {
    std::vector<double> pulses;  // game seconds of each pulse
    nlohmann::json dump;
};

// Enters the mode from the start menu, passes 66 s with `pass` ("idle" or
// "wait") and notes the pulses.
LeftAlone LeaveAlone(const std::filesystem::path& folder, Mode mode, const std::string& button,
                     const std::string& pass) {
    // Each run starts as a fresh program would, with no class state of the last.
    GameSingletons::Reset();
    VelkoLib::VideoAD::ResetClassState();
    VelkoLib::InterTiming::ResetClassState();
    VelkoLib::AdBridge::ResetInstance();
    VelkoLib::ApplicationMonitor::ResetClassState();
    app::SessionOptions options;
    options.dataDir = folder;
    options.seed = 5;
    options.lang = "en";
    app::GameSession session(options);
    engine::Engine& e = session.engine();
    std::ostringstream out, err;
    engine::Driver driver(e, app::MakeGameHooks(e), out, err);
    session.StartFirstScene(driver);
    auto sink = std::make_shared<MomentSink>(e, "--tool shake tip start!");
    spdlog::default_logger()->sinks().push_back(sink);
    const mode_table::ModeEntry& entry = *mode_table::FindMode(mode);
    const std::string script[] = {
        "settle",          "wait 0.1", std::string("pref set ") + entry.keys.First + " 1",
        "click " + button, "settle",   "wait 0.1",
        pass + " 66",
    };
    for (const std::string& line : script) {
        std::string error;
        EXPECT_TRUE(driver.Execute(line, error)) << line << ": " << error;
    }
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    LeftAlone run{sink->moments, driver.Dump()};
    e.FinishMove();
    return run;
}

TEST(IdleToolHint, PulsesAtTheSameMomentsWhenTheWindowSleeps) {
    struct Case {
        Mode mode;
        const char* button;  // on the start menu's grid
    };
    const Case cases[] = {{Mode::PlusOne, "PlayMode1"},  {Mode::MatchTwo, "PlayMode2"},
                          {Mode::AddThree, "PlayMode3"}, {Mode::MergeSeven, "PlayMode7"},
                          {Mode::MakeTen, "PlayMode10"}, {Mode::TwoN, "PlayMode2N"}};
    ProgramRun folders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const LeftAlone everyFrame = LeaveAlone(folders.NewFolder(), c.mode, c.button, "wait");
        const LeftAlone asleep = LeaveAlone(folders.NewFolder(), c.mode, c.button, "idle");
        ASSERT_EQ(everyFrame.pulses.size(), 3u);
        ASSERT_EQ(asleep.pulses.size(), everyFrame.pulses.size());
        for (std::size_t k = 0; k < everyFrame.pulses.size(); ++k) {
            const double gap = k == 0 ? 0.0 : everyFrame.pulses[k] - everyFrame.pulses[k - 1];
            if (k > 0) EXPECT_NEAR(gap, 20.0, 2.0 / 60.0) << "pulse " << k;
            EXPECT_NEAR(asleep.pulses[k], everyFrame.pulses[k], 1.0 / 60.0 + 1e-4) << "pulse " << k;
        }
        EXPECT_EQ(asleep.dump["texts"], everyFrame.dump["texts"]);
        EXPECT_EQ(asleep.dump["active"], everyFrame.dump["active"]);
        EXPECT_EQ(asleep.dump["board"], everyFrame.dump["board"]);
    }
}

}  // namespace
