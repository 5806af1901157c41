#pragma once
// Runs an engine at one of two paces: every frame (the driver's `wait`) or
// only at the moments it is due (a window left alone, the driver's `idle`),
// and notes when watched values change and log lines appear. A component
// that waits on a clock without asking for a wake-up shows its change late
// at the second pace.
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/next_due.hpp"
#include "platform/headless/driver.hpp"

namespace waketest {

inline constexpr double kFrame = 1.0 / 60.0;

enum class Pace { EveryFrame, DueOnly };

inline const char* PaceName(Pace pace) { return pace == Pace::EveryFrame ? "wait" : "idle"; }

// Advances the engine by `seconds` at the pace.
inline void Advance(engine::Engine& e, Pace pace, double seconds) {
    std::ostringstream out, err;
    engine::Driver driver(e, {}, out, err);
    if (pace == Pace::EveryFrame) {
        driver.Frames(static_cast<int>(std::lround(seconds / kFrame)));
    } else {
        driver.Idle(seconds);
    }
}

// A value seen, or a line logged, at a moment of unscaled engine time.
struct Moment {
    double at = 0.0;
    std::string what;
};

// Looks at a value after every frame's updates and notes each change.
class ChangeWatch : public engine::Component {
  public:
    explicit ChangeWatch(std::function<std::string()> probe) : probe_(std::move(probe)) {}
    void LateUpdate() override {
        std::string now = probe_();
        if (!changes.empty() && changes.back().what == now) return;
        changes.push_back({engine().time().unscaledTime, std::move(now)});
    }
    std::vector<Moment> changes;

  private:
    std::function<std::string()> probe_;
};

// Notes every log line with the moment its frame ran, while it lives.
class LogMoments {
  public:
    explicit LogMoments(engine::Engine& e)
        : previous_(spdlog::default_logger()), sink_(std::make_shared<Sink>(e)) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("moments", sink_));
        spdlog::set_level(spdlog::level::info);
    }
    ~LogMoments() { spdlog::set_default_logger(previous_); }
    LogMoments(const LogMoments&) = delete;
    LogMoments& operator=(const LogMoments&) = delete;

    // The lines that start with prefix.
    std::vector<Moment> Lines(const std::string& prefix = "") const {
        std::vector<Moment> out;
        for (const Moment& m : sink_->lines) {
            if (m.what.rfind(prefix, 0) == 0) out.push_back(m);
        }
        return out;
    }

  private:
    class Sink : public spdlog::sinks::base_sink<std::mutex> {
      public:
        explicit Sink(engine::Engine& e) : engine_(e) {}
        std::vector<Moment> lines;

      protected:
        void sink_it_(const spdlog::details::log_msg& msg) override {
            lines.push_back(
                {engine_.time().unscaledTime, std::string(msg.payload.data(), msg.payload.size())});
        }
        void flush_() override {}

      private:
        engine::Engine& engine_;
    };
    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<Sink> sink_;
};

// The same things in the same order, each within `frames` frames of the other.
inline void ExpectSameMoments(const std::vector<Moment>& everyFrame,
                              const std::vector<Moment>& dueOnly, double frames = 1.5) {
    ASSERT_EQ(everyFrame.size(), dueOnly.size()) << "a different number of changes";
    for (std::size_t k = 0; k < everyFrame.size(); ++k) {
        EXPECT_EQ(everyFrame[k].what, dueOnly[k].what) << "change " << k;
        EXPECT_NEAR(everyFrame[k].at, dueOnly[k].at, frames * kFrame)
            << "'" << everyFrame[k].what << "' came at another moment";
    }
}

// Seconds until the engine next needs a frame; infinity when only input can
// change anything.
inline double SecondsUntilDue(engine::Engine& e) {
    const std::optional<double> due = engine::SecondsUntilDue(e);
    return due ? *due : INFINITY;
}

}  // namespace waketest
