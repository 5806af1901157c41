#pragma once
// Turns the window's SDL events into the engine's input: the mouse and touch
// screens into touches in screen pixels of the letterboxed picture, keys into
// the game's keys, and minimising or focus loss into the background state.
#include <SDL.h>

#include <functional>

#include "platform/desktop/letterbox.hpp"
#include "platform/desktop/pointer_slots.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class Engine;
}

namespace desktop {

class WindowEvents {
  public:
    explicit WindowEvents(engine::Engine& engine) : engine_(engine) {}

    // Window size in logical units, drawable size in pixels, the game's picture in it.
    void SetLayout(engine::Vec2 windowSize, engine::Vec2 outputSize, const Viewport& viewport);
    const Viewport& viewport() const { return viewport_; }

    // What the loop has to do after an event.
    struct Outcome {
        bool quit = false;
        bool relayout = false;  // the window changed size
        bool repaint = false;   // the window's picture was lost
        bool input = false;     // the player did something
        bool backgroundChanged = false;
    };
    Outcome Handle(const SDL_Event& e);

    // True while minimised or without focus.
    bool background() const { return minimized_ || !focused_; }

    // Whether a touch device is a screen (true) or a touchpad; SDL's answer by default.
    std::function<bool(SDL_TouchID)> isScreenTouch = [](SDL_TouchID id) {
        return SDL_GetTouchDeviceType(id) == SDL_TOUCH_DEVICE_DIRECT;
    };

  private:
    void HandleWindow(const SDL_WindowEvent& w, Outcome& out);
    void UpdateBackground(Outcome& out);
    engine::Vec2 ToScreen(engine::Vec2 windowPoint) const;
    void PointerDown(std::int64_t key, engine::Vec2 windowPoint);
    void PointerMove(std::int64_t key, engine::Vec2 windowPoint);
    void PointerUp(std::int64_t key, engine::Vec2 windowPoint);

    engine::Engine& engine_;
    PointerSlots slots_;
    Viewport viewport_{};
    engine::Vec2 output_{};
    engine::Vec2 windowSize_{};
    bool focused_ = true;
    bool minimized_ = false;
};

}  // namespace desktop
