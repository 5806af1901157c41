/*
 * Draws a text progress bar over itself on one terminal line; ProgressLine builds the text and
 * ProgressBar decides whether to print it.
 */
#include "app/sim_progress.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace app {

std::string ProgressLine(int done, int total, int width, const std::string& label) {
    // The inner max keeps the upper bound from falling below zero, which std::clamp does not
    // allow.
    const int clamped = std::clamp(done, 0, std::max(total, 0));
    // With 3 of 10 and a width of 30 this gives 9; a total of 0 shows a full bar.
    const int filled = total > 0 ? clamped * width / total : width;
    return fmt::format("[{}{}] {}/{} {}", std::string(static_cast<std::size_t>(filled), '#'),
                       std::string(static_cast<std::size_t>(width - filled), '.'), clamped, total,
                       label);
}

ProgressBar::ProgressBar(std::ostream& out, bool shown, int total)
    : out_(out), shown_(shown), total_(total) {}

ProgressBar::~ProgressBar() {
    // Clears the line so that the report starts on a clean one.
    if (drawn_) out_ << "\r\033[K" << std::flush;
}

void ProgressBar::Update(int done, const std::string& label) {
    if (!shown_) return;
    out_ << "\r\033[K" << ProgressLine(done, total_, 30, label) << std::flush;
    drawn_ = true;
}

}  // namespace app
