#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/art/tile_art.hpp"
#include "platform/desktop/audio_mixer.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/fonts.hpp"
#include "platform/desktop/letterbox.hpp"
#include "platform/desktop/loop_pacing.hpp"
#include "platform/desktop/renderer_choice.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/desktop/window_events.hpp"
#include "platform/desktop/window_geometry.hpp"
#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/next_due.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_manager.hpp"

namespace desktop {

namespace {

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
    // normal: the window's place as made, before any maximising.
    WindowLoop(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
               WindowRect normal)
        : engine_(engine),
          window_(window),
          renderer_(renderer),
          normal_(normal),
          painter_(renderer, engine.resources(), fonts_),
          mixer_(engine.resources()) {}

    int Run() {
        TrackNormalGeometry();
        UpdateLayout();
        last_ = Now();
        lastInput_ = last_;
        reportedAt_ = last_;
        double next = last_;
        while (!quit_) {
            WaitAndHandleEvents(next);
            if (quit_) break;
            StepTo(Now());
            if (engine_.quitRequested()) break;
            // A running animation keeps the full rate from its first frame.
            if (engine_.tweens().FiniteCount() > 0) stillFrames_ = 0;
            if (!engine_.applicationPaused()) {
                Present();
                mixer_.Sync(builder_.index().audio);
            } else if (repaint_) {
                Present();
            }
            next = NextWake(last_);
            planned_ = next - last_;
            ++steps_;
            if (last_ - reportedAt_ >= kReportSeconds) {
                spdlog::debug("window loop: {} wake-ups, {} steps and {} paints in {:.0f} s",
                              steps_, engineSteps_, frames_ - framesReported_, last_ - reportedAt_);
                reportedAt_ = last_;
                steps_ = 0;
                engineSteps_ = 0;
                framesReported_ = frames_;
            }
        }
        // A move under way is played to its end, so that it is committed whole.
        engine_.FinishMove();
        SaveWindowGeometry(engine_.prefs(), {normal_, IsMaximized()});
        // Leaving works like going to the background, where the game keeps
        // its progress; then the last frame's destroys finish.
        engine_.SetApplicationPaused(true);
        engine_.Step(0.0f);
        return 0;
    }

  private:
    static bool KeepsPixels(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    static double Now() {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    // When the loop wakes next after a step at `now`; infinity: at the next event.
    double NextWake(double now) const {
        return now +
               SecondsToNextWake(PacingState{engine_.applicationPaused(), stillFrames_,
                                             engine::SecondsUntilDue(engine_), now - lastInput_});
    }

    // Advances the game to `now`, making up a sleep in several steps.
    void StepTo(double now) {
        for (const float step : CatchUpSteps(now - last_, engine_.time().maximumDeltaTime,
                                             engine_.applicationPaused(), planned_)) {
            engine_.Step(step);
            ++engineSteps_;
        }
        last_ = now;
    }

    // Handles events until the deadline. The first event after a sleep
    // brings the game up to date before it is handled, and the loop steps at
    // once, so a click is never late and never lands in a made-up frame.
    void WaitAndHandleEvents(double& deadline) {
        SDL_Event e;
        while (true) {
            const double left = deadline - Now();
            if (left <= 0) break;
            const int ms = std::isinf(left) ? -1 : std::max(1, static_cast<int>(left * 1000.0));
            const bool got = ms < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, ms) != 0;
            if (!got) continue;
            if (Now() - last_ > kFrameSeconds) StepTo(Now());
            Handle(e);
            if (quit_) return;
            if (stillFrames_ == 0) deadline = std::min(deadline, last_ + kFrameSeconds);
        }
        while (SDL_PollEvent(&e)) Handle(e);
    }

    bool IsMaximized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0; }

    // Remembers the window's normal place, which a maximised window keeps
    // for when it is restored.
    void TrackNormalGeometry() {
        const Uint32 flags = SDL_GetWindowFlags(window_);
        if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return;
        SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
        SDL_GetWindowSize(window_, &normal_.w, &normal_.h);
    }

    void Handle(const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            TrackNormalGeometry();
        }
        const WindowEvents::Outcome out = events_.Handle(e);
        if (out.input || out.relayout || out.repaint || out.backgroundChanged) {
            stillFrames_ = 0;
        }
        if (out.input) lastInput_ = Now();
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
        // The software renderer paints into the window's own pixels, which
        // stay between frames: only what changed is painted and sent.
        const std::optional<PixelBox> box =
            painter_.Paint(items, events_.viewport(), keepsPixels_ && !repaint_);
        if (box) {
            const SDL_Rect rect{box->x0, box->y0, box->x1 - box->x0, box->y1 - box->y0};
            if (!box->empty() && (SDL_RenderFlush(renderer_) != 0 ||
                                  SDL_UpdateWindowSurfaceRects(window_, &rect, 1) != 0)) {
                SDL_RenderPresent(renderer_);
            }
        } else {
            SDL_RenderPresent(renderer_);
        }
        if (frames_++ == 0) spdlog::debug("first frame painted");
        lastDigest_ = digest;
        repaint_ = false;
    }

    engine::Engine& engine_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    WindowRect normal_;
    Fonts fonts_;
    SceneRenderer painter_;
    AudioMixer mixer_;
    WindowEvents events_{engine_};
    std::uint64_t lastDigest_ = 0;
    long frames_ = 0;
    long framesReported_ = 0;
    long steps_ = 0;
    long engineSteps_ = 0;
    double reportedAt_ = 0;
    double last_ = 0;       // when the game was last stepped
    double lastInput_ = 0;  // when the player last gave input
    int stillFrames_ = 0;
    double planned_ = 0;  // length of the sleep the loop chose last
    DrawListBuilder builder_;
    bool keepsPixels_ = KeepsPixels(renderer_);
    bool repaint_ = true;
    bool quit_ = false;
};

constexpr int kMinWidth = 180;
constexpr int kMinHeight = 320;

// The usable area of every screen connected now.
std::vector<WindowRect> UsableScreens() {
    std::vector<WindowRect> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) screens.push_back({r.x, r.y, r.w, r.h});
    }
    return screens;
}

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
    std::string choice = options.renderer;
    if (choice.empty()) {
        if (const char* env = std::getenv("NUMBLOOM_RENDERER")) choice = env;
    }
    const RendererKind kind = ParseRendererKind(choice);
    const char* driverHint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // Made hidden with the flags its renderer needs, and shown once the
    // renderer exists: one window is mapped, once.
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
        RendererWindowFlags(kind, kind == RendererKind::Software ? false : HasGpuDevice(),
                            driverHint ? driverHint : "");
    const WindowPlacement place =
        PlaceWindow(options.sizeGiven ? std::nullopt : LoadWindowGeometry(engine.prefs()),
                    std::max(1, options.width), std::max(1, options.height), kMinWidth, kMinHeight,
                    UsableScreens());
    WindowPtr window(
        SDL_CreateWindow(options.title.c_str(), place.x.value_or(SDL_WINDOWPOS_CENTERED),
                         place.y.value_or(SDL_WINDOWPOS_CENTERED), place.w, place.h, flags));
    if (!window) {
        spdlog::error("cannot open a window: {}", SDL_GetError());
        return 1;
    }
    SDL_SetWindowMinimumSize(window.get(), kMinWidth, kMinHeight);
    SetWindowIcon(window.get());
    RendererPtr renderer = CreateWindowRenderer(window.get(), kind);
    if (!renderer) return 1;
    SDL_ShowWindow(window.get());
    // A window opened maximised keeps its normal place for the next run.
    WindowRect normal;
    SDL_GetWindowPosition(window.get(), &normal.x, &normal.y);
    SDL_GetWindowSize(window.get(), &normal.w, &normal.h);
    if (place.maximized) SDL_MaximizeWindow(window.get());
    // Shares land on SDL's clipboard while the window (and SDL) lives.
    struct ClipboardHook {
        ClipboardHook() {
            engine::DeviceBridge::Get().SetClipboardSink([](const std::string& text) {
                if (SDL_SetClipboardText(text.c_str()) != 0)
                    spdlog::warn("clipboard not set: {}", SDL_GetError());
            });
        }
        ~ClipboardHook() { engine::DeviceBridge::Get().SetClipboardSink({}); }
    } clipboard;
    // Declared after the window and renderer, so the loop is gone before them.
    WindowLoop loop(engine, window.get(), renderer.get(), normal);
    return loop.Run();
}

}  // namespace desktop
