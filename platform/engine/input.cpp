#include "platform/engine/input.hpp"

#include <algorithm>

namespace engine {

void Input::PointerDown(Vec2 screen, int finger) { queue_.push_back({Event::Down, finger, screen}); }
void Input::PointerMove(Vec2 screen, int finger) { queue_.push_back({Event::Move, finger, screen}); }
void Input::PointerUp(int finger) { queue_.push_back({Event::Up, finger, {}}); }
void Input::KeyDown(Key k) { queue_.push_back({Event::KeyPress, 0, {}, k}); }
void Input::KeyUp(Key k) { queue_.push_back({Event::KeyRelease, 0, {}, k}); }

void Input::BeginFrame() {
    // Ended touches leave; the others become stationary until moved.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    down_.clear();
    up_.clear();

    std::set<int> changed;  // fingers that began or ended this frame
    std::set<Key> keysChanged;
    while (!queue_.empty()) {
        const Event e = queue_.front();
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        if (e.kind == Event::KeyPress || e.kind == Event::KeyRelease) {
            if (keysChanged.count(e.key)) break;
            keysChanged.insert(e.key);
            if (e.kind == Event::KeyPress) {
                held_.insert(e.key);
                down_.insert(e.key);
            } else {
                held_.erase(e.key);
                up_.insert(e.key);
            }
            queue_.pop_front();
            continue;
        }
        if (changed.count(e.finger)) break;  // keep order: wait for the next frame
        switch (e.kind) {
            case Event::Down:
                if (it == touches_.end()) {
                    touches_.push_back(Touch{e.finger, e.pos, {}, TouchPhase::Began});
                    changed.insert(e.finger);
                }
                break;
            case Event::Move:
                if (it != touches_.end()) {
                    it->deltaPosition = it->deltaPosition + (e.pos - it->position);
                    it->position = e.pos;
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case Event::Up:
                if (it != touches_.end()) {
                    it->phase = TouchPhase::Ended;
                    changed.insert(e.finger);
                }
                break;
            default:
                break;
        }
        queue_.pop_front();
    }
    if (!touches_.empty()) mousePosition_ = touches_[0].position;
}

}  // namespace engine
