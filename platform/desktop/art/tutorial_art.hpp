#pragma once
// Teaching cards: two per mode and language, each with the mode's rules in
// words and a small drawn example (a board before and after a move).
#include "platform/desktop/art/pixel_canvas.hpp"

namespace desktop::art {

// Card page (1 or 2) of mode (1 Plus One, 2 Match Two, 3 Add Three,
// 4 Merge Seven, 5 Make Ten, 6 2N), 750 × 525 pixels (shown at 600 × 420).
engine::Bitmap TutorialPicture(Fonts& fonts, int mode, int page, bool chinese);

// The words on a card (title, rules), for tests and for the README.
struct TutorialWords {
    const char* title;
    const char* rules;
};
TutorialWords TutorialText(int mode, int page, bool chinese);

}  // namespace desktop::art
