#pragma once
// Fitting the portrait game picture into a window of any shape, and mapping
// pointer positions from the window back into the game's screen pixels.
#include "platform/engine/math.hpp"

namespace desktop {

// A rectangle of output pixels, origin top-left.
struct Viewport {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Viewport&) const = default;
};

// The game's picture is 9 wide by 16 high.
inline constexpr int kAspectW = 9;
inline constexpr int kAspectH = 16;

// The largest centred rectangle of the given aspect inside the output area.
Viewport FitViewport(int outputW, int outputH, int aspectW = kAspectW, int aspectH = kAspectH);

// Window point (logical units, origin top-left) to the engine's screen pixels
// (origin bottom-left of the viewport). windowSize and outputSize differ on
// HiDPI displays, where one window unit covers several output pixels.
engine::Vec2 WindowToScreen(engine::Vec2 windowPoint, engine::Vec2 windowSize,
                            engine::Vec2 outputSize, const Viewport& viewport);

// True when the engine screen point lies inside a viewport of that size.
bool InsideScreen(engine::Vec2 screen, const Viewport& viewport);

}  // namespace desktop
