#pragma once
// A one-line progress bar for a terminal, redrawn in place with a carriage
// return; it draws nothing when the stream is no terminal.
#include <ostream>
#include <string>

namespace app {

class ProgressBar {
  public:
    // Draws on out when shown is true (the caller tells whether it is a terminal).
    ProgressBar(std::ostream& out, bool shown, int total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Redraws the bar with done of total finished and a short label.
    void Update(int done, const std::string& label);

  private:
    std::ostream& out_;
    bool shown_;
    int total_;
    bool drawn_ = false;
};

// The bar's text: "[####......]  3/10 label", width cells of '#' or '.'.
std::string ProgressLine(int done, int total, int width, const std::string& label);

}  // namespace app
