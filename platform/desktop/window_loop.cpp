#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

#include "platform/desktop/art/tile_art.hpp"
#include "platform/desktop/audio_mixer.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/fonts.hpp"
#include "platform/desktop/letterbox.hpp"
#include "platform/desktop/renderer_choice.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/desktop/window_events.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/tween_manager.hpp"

namespace desktop {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// In the background the loop only keeps the window alive.
constexpr double kBackgroundFrameSeconds = 0.1;
// After half a second without any change on screen the loop steps the game
// more slowly; any input or change brings back the full rate at once.
constexpr int kStillFramesBeforeIdle = 30;
constexpr double kIdleFrameSeconds = 1.0 / 20.0;
// How often the verbose log tells the loop's pace.
constexpr double kReportSeconds = 10.0;

// SDL initialised for the window's lifetime.
struct SdlVideo {
    bool ok = false;
    SdlVideo() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
    ~SdlVideo() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

class WindowLoop {
  public:
    WindowLoop(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer)
        : engine_(engine),
          window_(window),
          renderer_(renderer),
          painter_(renderer, engine.resources(), fonts_),
          mixer_(engine.resources()) {}

    int Run() {
        UpdateLayout();
        double last = Now();
        reportedAt_ = last;
        double next = last;
        while (!quit_) {
            WaitAndHandleEvents(next, last);
            if (quit_) break;
            const double now = Now();
            engine_.Step(static_cast<float>(now - last));
            last = now;
            if (engine_.quitRequested()) break;
            // A running animation keeps the full rate from its first frame.
            if (engine_.tweens().FiniteCount() > 0) stillFrames_ = 0;
            if (!engine_.applicationPaused()) {
                Present();
                mixer_.Sync(builder_.index().audio);
            } else if (repaint_) {
                Present();
            }
            double period = kFrameSeconds;
            if (engine_.applicationPaused()) {
                period = kBackgroundFrameSeconds;
            } else if (stillFrames_ > kStillFramesBeforeIdle) {
                period = kIdleFrameSeconds;
            }
            next += period;
            if (next < now) next = now + period;  // fell behind: do not try to catch up
            ++steps_;
            if (now - reportedAt_ >= kReportSeconds) {
                spdlog::debug("window loop: {} steps and {} paints in {:.0f} s", steps_,
                              frames_ - framesReported_, now - reportedAt_);
                reportedAt_ = now;
                steps_ = 0;
                framesReported_ = frames_;
            }
        }
        // Leaving works like going to the background, where the game keeps
        // its progress; then the last frame's destroys finish.
        engine_.SetApplicationPaused(true);
        engine_.Step(0.0f);
        return 0;
    }

  private:
    static double Now() {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    // Handles events until the deadline; input while the loop idles pulls
    // the deadline in to the full frame rate, so a click is never late.
    void WaitAndHandleEvents(double& deadline, double lastStep) {
        SDL_Event e;
        while (true) {
            const double left = deadline - Now();
            if (left <= 0) break;
            if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(left * 1000.0)))) {
                Handle(e);
                if (quit_) return;
                if (stillFrames_ == 0) deadline = std::min(deadline, lastStep + kFrameSeconds);
            }
        }
        while (SDL_PollEvent(&e)) Handle(e);
    }

    void Handle(const SDL_Event& e) {
        const WindowEvents::Outcome out = events_.Handle(e);
        if (out.input || out.relayout || out.repaint || out.backgroundChanged) stillFrames_ = 0;
        if (out.quit) quit_ = true;
        if (out.relayout) UpdateLayout();
        if (out.repaint) repaint_ = true;
        if (out.backgroundChanged) mixer_.SetPaused(events_.background());
    }

    void UpdateLayout() {
        int ow = 0, oh = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        SDL_GetWindowSize(window_, &ww, &wh);
        const Viewport viewport = FitViewport(ow, oh);
        events_.SetLayout({static_cast<float>(ww), static_cast<float>(wh)},
                          {static_cast<float>(ow), static_cast<float>(oh)}, viewport);
        if (viewport.w > 0 && viewport.h > 0) {
            engine_.SetScreenSize({static_cast<float>(viewport.w), static_cast<float>(viewport.h)});
        }
        repaint_ = true;
    }

    void Present() {
        const std::vector<DrawItem>& items = builder_.Build(engine_);
        const std::uint64_t digest = Digest(items);
        if (!repaint_ && digest == lastDigest_) {  // nothing changed: nothing to draw
            ++stillFrames_;
            return;
        }
        stillFrames_ = 0;
        painter_.Paint(items, events_.viewport());
        SDL_RenderPresent(renderer_);
        if (frames_++ == 0) spdlog::debug("first frame painted");
        lastDigest_ = digest;
        repaint_ = false;
    }

    engine::Engine& engine_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Fonts fonts_;
    SceneRenderer painter_;
    AudioMixer mixer_;
    WindowEvents events_{engine_};
    std::uint64_t lastDigest_ = 0;
    long frames_ = 0;
    long framesReported_ = 0;
    long steps_ = 0;
    double reportedAt_ = 0;
    int stillFrames_ = 0;
    DrawListBuilder builder_;
    bool repaint_ = true;
    bool quit_ = false;
};

void SetWindowIcon(SDL_Window* window) {
    engine::Bitmap icon = art::AppIconPicture();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

int RunWindow(engine::Engine& engine, const WindowOptions& options) {
    // Touches stay touches; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SdlVideo video;
    if (!video.ok) {
        spdlog::error("cannot open a window: {}", SDL_GetError());
        return 1;
    }
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, std::max(1, options.width),
                                      std::max(1, options.height),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        spdlog::error("cannot open a window: {}", SDL_GetError());
        return 1;
    }
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    SetWindowIcon(window.get());
    std::string choice = options.renderer;
    if (choice.empty()) {
        if (const char* env = std::getenv("NUMBLOOM_RENDERER")) choice = env;
    }
    RendererPtr renderer = CreateWindowRenderer(window.get(), ParseRendererKind(choice));
    if (!renderer) return 1;
    // Declared after the window and renderer, so the loop is gone before them.
    WindowLoop loop(engine, window.get(), renderer.get());
    return loop.Run();
}

}  // namespace desktop
