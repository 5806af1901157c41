#pragma once
// Paints the engine's current frame off screen with the software renderer:
// no display is needed, so headless runs and tests can take screenshots.
#include <string>

#include "platform/desktop/sdl_handles.hpp"

namespace engine {
class Engine;
}

namespace desktop {

class Fonts;

// The current frame at sizeMultiplier times the engine's screen size, as an
// ARGB8888 picture; nullptr (error set) when it cannot be made.
SurfacePtr CaptureFrame(engine::Engine& engine, Fonts& fonts, std::string& error,
                        int sizeMultiplier = 1);

}  // namespace desktop
