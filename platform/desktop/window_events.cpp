/*
 * Sorts each SDL event into engine input, a change of window state, or nothing, and reports back
 * as flags what the caller still has to do. Mouse and fingers share one path: a press takes a slot
 * under its key, moves and releases act only while that key holds one, and points are converted
 * from window units to screen pixels on the way. That conversion uses the sizes last given to
 * SetLayout, so it must be called before the first pointer event and after each resize. Focus and
 * minimising are tracked separately and together decide whether the engine is paused.
 */
#include "platform/desktop/window_events.hpp"

#include <spdlog/spdlog.h>

#include <optional>

#include "platform/engine/engine.hpp"

namespace desktop {

namespace {

// Keycodes follow the keyboard layout, not the physical position. A key without an entry gives
// nullopt and is not reported as player input.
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
        case SDLK_UP:
            return engine::Key::Up;
        case SDLK_DOWN:
            return engine::Key::Down;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_w:
            return engine::Key::W;
        case SDLK_s:
            return engine::Key::S;
        case SDLK_d:
            return engine::Key::D;
        default:
            return std::nullopt;
    }
}

engine::Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// The window size also scales finger positions, which SDL reports as fractions of the window.
void WindowEvents::SetLayout(engine::Vec2 windowSize, engine::Vec2 outputSize,
                             const Viewport& viewport) {
    windowSize_ = windowSize;
    output_ = outputSize;
    viewport_ = viewport;
}

WindowEvents::Outcome WindowEvents::Handle(const SDL_Event& e) {
    Outcome out;
    switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e.window, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped, since the finger events
            // already deliver them. Input is reported even when the press lands on the bars and
            // starts no touch.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                PointerDown(PointerSlots::kMouse, Point(e.button.x, e.button.y));
                out.input = true;
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button's press holds a slot, so hovering neither
            // reaches the engine nor counts as player input.
            if (e.motion.which != SDL_TOUCH_MOUSEID && slots_.Find(PointerSlots::kMouse)) {
                PointerMove(PointerSlots::kMouse, Point(e.motion.x, e.motion.y));
                out.input = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                PointerUp(PointerSlots::kMouse, Point(e.button.x, e.button.y));
                out.input = true;
            }
            break;
        // Only a touch screen touches the game; a touchpad moves the mouse.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!isScreenTouch(e.tfinger.touchId)) break;
            // A finger at 0.5 across a window 800 units wide lands at 400, the same units the
            // mouse uses.
            const engine::Vec2 p{e.tfinger.x * windowSize_.x, e.tfinger.y * windowSize_.y};
            if (e.type == SDL_FINGERDOWN) PointerDown(e.tfinger.fingerId, p);
            if (e.type == SDL_FINGERMOTION) PointerMove(e.tfinger.fingerId, p);
            if (e.type == SDL_FINGERUP) PointerUp(e.tfinger.fingerId, p);
            out.input = true;
            break;
        }
        case SDL_KEYDOWN:
            // Holding a key sends a single KeyDown; the system's repeats are dropped.
            if (e.key.repeat) break;
            if (auto k = KeyFor(e.key.keysym.sym)) {
                engine_.input().KeyDown(*k);
                out.input = true;
            }
            break;
        case SDL_KEYUP:
            if (auto k = KeyFor(e.key.keysym.sym)) {
                engine_.input().KeyUp(*k);
                out.input = true;
            }
            break;
        default:
            break;
    }
    return out;
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& w, Outcome& out) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            out.relayout = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            out.repaint = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        // Kept apart from focus, so a window that is restored but not yet focused still counts as
        // in the background.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimized_ = false;
            out.repaint = true;
            break;
        default:
            // Other window events change neither flag, so the background check is skipped.
            return;
    }
    UpdateBackground(out);
}

// The engine's own paused flag serves as the previous state, so a second cause changes nothing: if
// focus loss has already paused the engine, minimising afterwards returns at once.
void WindowEvents::UpdateBackground(Outcome& out) {
    if (background() == engine_.applicationPaused()) return;
    if (background()) {
        // A press cut short by leaving ends where it was.
        while (!slots_.live().empty()) {
            // The key is copied because releasing the slot removes the entry it was read from. The
            // loop ends only because each Release shrinks the live set.
            const auto key = slots_.live().begin()->first;
            if (auto finger = slots_.Release(key)) engine_.input().PointerUp(*finger);
        }
    }
    // Pausing comes after the releases, so the engine gets the end of each touch before it is told
    // to pause.
    engine_.SetApplicationPaused(background());
    out.backgroundChanged = true;
    spdlog::debug(background() ? "window in the background" : "window in the foreground");
}

engine::Vec2 WindowEvents::ToScreen(engine::Vec2 windowPoint) const {
    return WindowToScreen(windowPoint, windowSize_, output_, viewport_);
}

void WindowEvents::PointerDown(std::int64_t key, engine::Vec2 windowPoint) {
    const engine::Vec2 p = ToScreen(windowPoint);
    if (!InsideScreen(p, viewport_)) return;  // a press on the bars is no touch
    // Only a press inside the picture asks for a slot, so one that began on the bars stays ignored
    // even if it slides into the picture.
    if (auto finger = slots_.Acquire(key)) engine_.input().PointerDown(p, *finger);
}

// There is no bounds check here: a drag that leaves the picture goes on, with points outside it.
void WindowEvents::PointerMove(std::int64_t key, engine::Vec2 windowPoint) {
    if (auto finger = slots_.Find(key)) engine_.input().PointerMove(ToScreen(windowPoint), *finger);
}

void WindowEvents::PointerUp(std::int64_t key, engine::Vec2 windowPoint) {
    auto finger = slots_.Find(key);
    if (!finger) return;
    // The engine's PointerUp carries no position, so a last move puts the finger where it was
    // lifted.
    engine_.input().PointerMove(ToScreen(windowPoint), *finger);
    slots_.Release(key);
    engine_.input().PointerUp(*finger);
}

}  // namespace desktop
