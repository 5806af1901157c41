/*
 * Renders the engine's current frame into an SDL surface and can save it as a PNG. CaptureFrame
 * enlarges the engine's screen while it runs, builds the paint list at that size and paints it
 * through a temporary software renderer. WriteScreenshot adds its own Fonts and the file output. A
 * failure comes back as a null surface or false, with the reason in error.
 */
#include "platform/desktop/frame_capture.hpp"

#include <SDL_image.h>

#include <cmath>

#include "platform/desktop/desktop.hpp"
#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/fonts.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/engine/engine.hpp"

namespace desktop {

namespace {

// Sets the engine's screen size for the scope of a capture.
class ScreenSizeScope {
  public:
    ScreenSizeScope(engine::Engine& engine, engine::Vec2 size)
        : engine_(engine), saved_(engine.screenSize()) {
        engine_.SetScreenSize(size);
    }
    // Runs on every way out of CaptureFrame, so the engine gets its former size back after a
    // failure too.
    ~ScreenSizeScope() { engine_.SetScreenSize(saved_); }
    ScreenSizeScope(const ScreenSizeScope&) = delete;
    ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;

  private:
    engine::Engine& engine_;
    engine::Vec2 saved_;
};

}  // namespace

SurfacePtr CaptureFrame(engine::Engine& engine, Fonts& fonts, std::string& error,
                        int sizeMultiplier) {
    if (sizeMultiplier < 1 || sizeMultiplier > 8) {
        error = "the size multiplier must be 1 to 8";
        return nullptr;
    }
    // Canvases and cameras follow the screen size, so a larger capture is
    // painted at the larger size, not scaled up.
    ScreenSizeScope scope(engine, engine.screenSize() * static_cast<float>(sizeMultiplier));
    const engine::Vec2 size = engine.screenSize();
    const int w = static_cast<int>(std::lround(size.x));
    const int h = static_cast<int>(std::lround(size.y));
    // From a 1080 x 1920 screen a multiplier of 4 gives 4320 x 7680 and passes, while 5 gives a
    // height of 9600 and is refused.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        error = "the screen size is not drawable";
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    // This renderer draws straight into the surface's pixels, so the surface is declared first and
    // outlives it.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SceneRenderer painter(renderer.get(), engine.resources(), fonts);
    painter.Paint(BuildDrawList(engine), Viewport{0, 0, w, h});
    // SDL may queue draw commands; flushing puts their pixels into the surface before it is handed
    // back.
    SDL_RenderFlush(renderer.get());
    return surface;
}

bool WriteScreenshot(engine::Engine& engine, const std::string& file, std::string& error) {
    return WriteScreenshot(engine, file, error, 1);
}

bool WriteScreenshot(engine::Engine& engine, const std::string& file, std::string& error,
                     int sizeMultiplier) {
    Fonts fonts;
    SurfacePtr frame = CaptureFrame(engine, fonts, error, sizeMultiplier);
    if (!frame) return false;
    if (IMG_SavePNG(frame.get(), file.c_str()) != 0) {
        error = "cannot write '" + file + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace desktop
