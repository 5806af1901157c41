#pragma once
// Touches and keys as the game reads them each frame. Front ends (the window,
// the headless driver) feed pointer and key events between frames; the engine
// turns them into per-frame touch phases.
#include <deque>
#include <set>
#include <string>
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

// A and the arrows with W/S/D (swipes on desktop), back and menu.
enum class Key { A, Escape, Menu, Up, Down, Left, Right, W, S, D };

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
