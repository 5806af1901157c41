#pragma once
// The desktop front end: a window that draws the engine's scene, plays its
// sounds and feeds mouse, touch and keys back into it.
#include <string>

namespace engine {
class Engine;
class Resources;
}  // namespace engine

namespace desktop {

struct WindowOptions {
    // The size of a first run; later runs open as the window was left,
    // unless sizeGiven (the size was asked for on the command line).
    int width = 450;
    int height = 800;
    bool sizeGiven = false;
    std::string title = "Numbloom";
    // "gpu", "software" or empty (a GPU when there is one); NUMBLOOM_RENDERER
    // overrides an empty value.
    std::string renderer;
};

// Runs the window loop until the window closes or the game quits; returns
// the exit status.
int RunWindow(engine::Engine& engine, const WindowOptions& options);

// Shows an error in a message box of its own (no window needed); logs when
// there is no display.
void ShowErrorBox(const std::string& title, const std::string& text);

// Draws the current frame with the software renderer and writes it as PNG.
bool WriteScreenshot(engine::Engine& engine, const std::string& file, std::string& error);
// The same at sizeMultiplier times the screen size (1 to 8), for recordings.
bool WriteScreenshot(engine::Engine& engine, const std::string& file, std::string& error,
                     int sizeMultiplier);

// Registers the game's generated pictures and sounds under their resource paths.
void RegisterGeneratedAssets(engine::Resources& resources);

}  // namespace desktop
