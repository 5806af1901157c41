#pragma once
// Touches and keys as the game reads them each frame. Front ends (the window,
// the headless driver) feed pointer and key events between frames; the engine
// turns them into per-frame touch phases.
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};  // screen pixels, origin bottom-left
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game reads: A, the back key (Escape), the menu key, and the keys
// of keyboard play (mode digits, arrows, WASD, R and Enter).
enum class Key {
    A,
    Escape,
    Menu,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Up,
    Down,
    Left,
    Right,
    W,
    S,
    D,
    R,
    Enter,
};

// The key of a lower-case name ("a", "escape", "menu", "1" … "6", "up",
// "down", "left", "right", "w", "s", "d", "r", "enter"); none when unknown.
std::optional<Key> KeyFromName(std::string_view name);
// Every key name KeyFromName knows, in the order of Key.
const std::vector<std::string_view>& KeyNames();

class Input {
public:
    // Touches of this frame; an ending touch still counts on its release frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    // Mouse view of the first finger.
    bool GetMouseButton() const { return !touches_.empty() && touches_[0].phase != TouchPhase::Ended; }
    bool GetMouseButtonDown() const { return !touches_.empty() && touches_[0].phase == TouchPhase::Began; }
    bool GetMouseButtonUp() const { return !touches_.empty() && touches_[0].phase == TouchPhase::Ended; }
    Vec2 mousePosition() const { return mousePosition_; }
    bool GetKey(Key k) const { return held_.count(k) != 0; }
    bool GetKeyDown(Key k) const { return down_.count(k) != 0; }
    bool GetKeyUp(Key k) const { return up_.count(k) != 0; }
    // A handler took this frame's press of k: later readers do not see it.
    void TakeKeyDown(Key k) { down_.erase(k); }

    // Feeding side: the mouse acts as finger 0.
    void PointerDown(Vec2 screen, int finger = 0);
    void PointerMove(Vec2 screen, int finger = 0);
    void PointerUp(int finger = 0);
    void KeyDown(Key k);
    void KeyUp(Key k);
    // Turns queued events into this frame's touches (at most one phase change
    // per finger per frame, so a down and up between two frames still give
    // a Began frame and an Ended frame).
    void BeginFrame();

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyPress, KeyRelease } kind;
        int finger = 0;
        Vec2 pos{};
        Key key = Key::A;
    };
    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    Vec2 mousePosition_{};
    std::set<Key> held_, down_, up_;
};

}  // namespace engine
