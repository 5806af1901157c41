#pragma once
// Round tool and sound buttons: a white symbol on a coloured disc when the
// tool can be used, a pale one on grey when it cannot.
#include "platform/desktop/art/pixel_canvas.hpp"

namespace desktop::art {

enum class Icon { Scissors, Refresh, NextOne, SoundOn, SoundOff };

// The icon's picture, size × size; enabled picks the coloured look.
engine::Bitmap IconPicture(Icon icon, bool enabled, int size = 128);

}  // namespace desktop::art
