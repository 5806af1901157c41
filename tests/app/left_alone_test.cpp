// The program as it runs (the library's tree, the start menu, the app
// frame's idle clock), left alone. Each mode entered from the start menu
// with its teaching card seen and then passed 66 s with `idle` (a window
// that sleeps to its next due moment) pulses its tool hint at the moments it
// does with `wait` (every frame), at 20, 40 and 60 idle seconds, and ends in
// the same state. The menus left alone have nothing due at once.
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_hooks.hpp"
#include "app/game_session.hpp"
#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/next_due.hpp"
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

// One run of the program in a fresh data folder, driven by script lines.
class Program {
  public:
    explicit Program(const std::filesystem::path& folder)
        : session_(Options(folder)),
          driver_(session_.engine(), app::MakeGameHooks(session_.engine()), out_, err_) {
        session_.StartFirstScene(driver_);
    }
    ~Program() { session_.engine().FinishMove(); }

    engine::Engine& engine() { return session_.engine(); }
    engine::Driver& driver() { return driver_; }
    void Execute(const std::string& line) {
        std::string error;
        EXPECT_TRUE(driver_.Execute(line, error)) << line << ": " << error;
    }

  private:
    static app::SessionOptions Options(const std::filesystem::path& folder) {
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
        return options;
    }

    std::ostringstream out_, err_;
    app::GameSession session_;
    engine::Driver driver_;
};

struct LeftAlone {
    std::vector<double> pulses;  // game seconds of each pulse
    nlohmann::json dump;
};

// Enters the mode from the start menu, passes 66 s with `pass` ("idle" or
// "wait") and notes the pulses.
LeftAlone LeaveAlone(const std::filesystem::path& folder, Mode mode, const std::string& button,
                     const std::string& pass) {
    Program program(folder);
    auto sink = std::make_shared<MomentSink>(program.engine(), "--tool shake tip start!");
    spdlog::default_logger()->sinks().push_back(sink);
    const mode_table::ModeEntry& entry = *mode_table::FindMode(mode);
    for (const std::string& line :
         {std::string("settle"), std::string("wait 0.1"),
          std::string("pref set ") + entry.keys.First + " 1", "click " + button,
          std::string("settle"), std::string("wait 0.1"), pass + " 66"}) {
        program.Execute(line);
    }
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    return {sink->moments, program.driver().Dump()};
}

TEST(LeftAlone, ToolHintPulsesAtTheSameMomentsWhenTheWindowSleeps) {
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
            if (k > 0) {
                EXPECT_NEAR(gap, 20.0, 2.0 / 60.0) << "pulse " << k;
            }
            EXPECT_NEAR(asleep.pulses[k], everyFrame.pulses[k], 1.0 / 60.0 + 1e-4) << "pulse " << k;
        }
        EXPECT_EQ(asleep.dump["texts"], everyFrame.dump["texts"]);
        EXPECT_EQ(asleep.dump["active"], everyFrame.dump["active"]);
        EXPECT_EQ(asleep.dump["board"], everyFrame.dump["board"]);
    }
}

TEST(LeftAlone, MenusHaveNothingDueAtOnce) {
    ProgramRun folders;
    Program program(folders.NewFolder());
    // Each screen opened and left alone for a while: at most the library's
    // schedules are due, never a frame now.
    for (const char* scene : {"Start", "Setting", "End", "Start"}) {
        SCOPED_TRACE(scene);
        program.Execute(std::string("scene ") + scene);
        program.Execute("settle");
        program.Execute("wait 3");
        const std::optional<double> due = engine::SecondsUntilDue(program.engine());
        if (due) {
            EXPECT_GT(*due, 1.0);
        }
    }
}

}  // namespace
