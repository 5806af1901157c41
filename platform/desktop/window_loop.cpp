#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/desktop/audio_mixer.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/fonts.hpp"
#include "platform/desktop/letterbox.hpp"
#include "platform/desktop/pointer_slots.hpp"
#include "platform/desktop/renderer_choice.hpp"
#include "platform/desktop/scene_renderer.hpp"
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

std::optional<engine::Key> KeyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_a:
            return engine::Key::A;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::Key::Escape;
        case SDLK_F1:
        case SDLK_MENU:
            return engine::Key::Menu;
        default:
            return std::nullopt;
    }
}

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
        // SDL marks the end of each poll with a sentinel event; it is no input.
        if (e.type != SDL_POLLSENTINEL) stillFrames_ = 0;
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    PointerDown(PointerSlots::kMouse,
                                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    PointerMove(PointerSlots::kMouse,
                                {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    PointerUp(PointerSlots::kMouse,
                              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                }
                break;
            // Only a touch screen touches the game; a touchpad moves the mouse.
            case SDL_FINGERDOWN:
                if (IsScreenTouch(e.tfinger))
                    PointerDown(e.tfinger.fingerId, FingerPoint(e.tfinger));
                break;
            case SDL_FINGERMOTION:
                if (IsScreenTouch(e.tfinger))
                    PointerMove(e.tfinger.fingerId, FingerPoint(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (IsScreenTouch(e.tfinger)) PointerUp(e.tfinger.fingerId, FingerPoint(e.tfinger));
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (auto k = KeyFor(e.key.keysym.sym)) engine_.input().KeyDown(*k);
                break;
            case SDL_KEYUP:
                if (auto k = KeyFor(e.key.keysym.sym)) engine_.input().KeyUp(*k);
                break;
            default:
                break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                UpdateLayout();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                repaint_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                UpdateBackground();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                UpdateBackground();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                UpdateBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                minimized_ = false;
                UpdateBackground();
                repaint_ = true;
                break;
            case SDL_WINDOWEVENT_HIDDEN:
                minimized_ = true;
                UpdateBackground();
                break;
            default:
                break;
        }
    }

    void UpdateBackground() {
        const bool background = minimized_ || !focused_;
        if (background == engine_.applicationPaused()) return;
        if (background) {
            // A press cut short by leaving ends where it was.
            while (!slots_.live().empty()) {
                const auto key = slots_.live().begin()->first;
                if (auto finger = slots_.Release(key)) engine_.input().PointerUp(*finger);
            }
        }
        engine_.SetApplicationPaused(background);
        mixer_.SetPaused(background);
        spdlog::debug(background ? "window in the background" : "window in the foreground");
    }

    void UpdateLayout() {
        int ow = 0, oh = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        SDL_GetWindowSize(window_, &ww, &wh);
        output_ = {static_cast<float>(ow), static_cast<float>(oh)};
        windowSize_ = {static_cast<float>(ww), static_cast<float>(wh)};
        viewport_ = FitViewport(ow, oh);
        if (viewport_.w > 0 && viewport_.h > 0) {
            engine_.SetScreenSize(
                {static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)});
        }
        repaint_ = true;
    }

    static bool IsScreenTouch(const SDL_TouchFingerEvent& f) {
        return SDL_GetTouchDeviceType(f.touchId) == SDL_TOUCH_DEVICE_DIRECT;
    }

    engine::Vec2 FingerPoint(const SDL_TouchFingerEvent& f) const {
        return {f.x * windowSize_.x, f.y * windowSize_.y};
    }

    engine::Vec2 ToScreen(engine::Vec2 windowPoint) const {
        return WindowToScreen(windowPoint, windowSize_, output_, viewport_);
    }

    void PointerDown(std::int64_t key, engine::Vec2 windowPoint) {
        const engine::Vec2 p = ToScreen(windowPoint);
        if (!InsideScreen(p, viewport_)) return;  // a press on the bars is no touch
        if (auto finger = slots_.Acquire(key)) engine_.input().PointerDown(p, *finger);
    }

    void PointerMove(std::int64_t key, engine::Vec2 windowPoint) {
        if (auto finger = slots_.Find(key))
            engine_.input().PointerMove(ToScreen(windowPoint), *finger);
    }

    void PointerUp(std::int64_t key, engine::Vec2 windowPoint) {
        auto finger = slots_.Find(key);
        if (!finger) return;
        engine_.input().PointerMove(ToScreen(windowPoint), *finger);
        slots_.Release(key);
        engine_.input().PointerUp(*finger);
    }

    void Present() {
        const std::vector<DrawItem>& items = builder_.Build(engine_);
        const std::uint64_t digest = Digest(items);
        if (!repaint_ && digest == lastDigest_) {  // nothing changed: nothing to draw
            ++stillFrames_;
            return;
        }
        stillFrames_ = 0;
        painter_.Paint(items, viewport_);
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
    PointerSlots slots_;
    Viewport viewport_{};
    engine::Vec2 output_{};
    engine::Vec2 windowSize_{};
    std::uint64_t lastDigest_ = 0;
    long frames_ = 0;
    long framesReported_ = 0;
    long steps_ = 0;
    double reportedAt_ = 0;
    int stillFrames_ = 0;
    DrawListBuilder builder_;
    bool repaint_ = true;
    bool quit_ = false;
    bool focused_ = true;
    bool minimized_ = false;
};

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
    std::string choice = options.renderer;
    if (choice.empty()) {
        if (const char* env = std::getenv("NUMBLOOM_RENDERER")) choice = env;
    }
    RendererPtr renderer = CreateWindowRenderer(window.get(), ParseRendererKind(choice));
    if (!renderer) return 1;
    int status = 0;
    {
        WindowLoop loop(engine, window.get(), renderer.get());
        status = loop.Run();
    }
    return status;
}

}  // namespace desktop
