/*
 * Swaps the default spdlog logger for one that writes to memory, lets a test search what was
 * logged, and puts the old logger back at the end. Captures may be nested: the newest one receives
 * the lines, and going out of scope in reverse order restores each earlier logger in turn.
 */
#pragma once
// Captures the log lines written while it lives.
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velkolib_test {

class LogCapture {
  public:
    LogCapture()
        : previous_(spdlog::default_logger()),
          sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512)) {
        // The pattern keeps the bare message, with no time or level, so tests can compare exact
        // text.
        sink_->set_pattern("%v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink_));
        spdlog::set_level(spdlog::level::debug);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const { return sink_->last_formatted(); }
    bool Has(const std::string& line) const {
        const auto lines = Lines();
        // The formatter ends each line with a newline, so a line matches with or without it.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l == line || l == line + "\n"; });
    }
    // True when some line contains text.
    bool Mentions(const std::string& text) const {
        const auto lines = Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

  private:
    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace velkolib_test
