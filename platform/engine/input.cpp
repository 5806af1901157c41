/*
 * Turns raw pointer and key events into a steady picture of the input for each frame. The event
 * methods only append to a queue; BeginFrame ages the state of the last frame and then applies
 * queued events in order. It stops early when a finger or key would change twice, so that quick
 * taps stay visible across frames.
 */
#include "platform/engine/input.hpp"

#include <algorithm>

namespace engine {

namespace {
struct NamedKey {
    std::string_view name;
    Key key;
};
// Both lookups below read this table, so a new key needs an entry only here.
constexpr NamedKey kKeyNames[] = {
    {"a", Key::A},         {"escape", Key::Escape}, {"menu", Key::Menu}, {"1", Key::Num1},
    {"2", Key::Num2},      {"3", Key::Num3},        {"4", Key::Num4},    {"5", Key::Num5},
    {"6", Key::Num6},      {"up", Key::Up},         {"down", Key::Down}, {"left", Key::Left},
    {"right", Key::Right}, {"w", Key::W},           {"s", Key::S},       {"d", Key::D},
    {"r", Key::R},         {"enter", Key::Enter},
};
}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
    for (const NamedKey& k : kKeyNames) {
        if (k.name == name) return k.key;
    }
    return std::nullopt;
}

// Built on the first call and kept; the views point at string literals, so they stay valid.
const std::vector<std::string_view>& KeyNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const NamedKey& k : kKeyNames) out.push_back(k.name);
        return out;
    }();
    return names;
}

void Input::PointerDown(Vec2 screen, int finger) {
    queue_.push_back({Event::Down, finger, screen});
}
void Input::PointerMove(Vec2 screen, int finger) {
    queue_.push_back({Event::Move, finger, screen});
}
void Input::PointerUp(int finger) { queue_.push_back({Event::Up, finger, {}}); }
void Input::KeyDown(Key k) { queue_.push_back({Event::KeyPress, 0, {}, k}); }
void Input::KeyUp(Key k) { queue_.push_back({Event::KeyRelease, 0, {}, k}); }

// Ended touches stay listed for the frame in which they end and leave at the next call. A down and
// an up of one finger queued together give Began in this frame and Ended in the next.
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
    // These two sets describe a single frame, while held_ carries over until the release.
    down_.clear();
    up_.clear();

    std::set<int> changed;  // fingers that began or ended this frame
    std::set<Key> keysChanged;
    while (!queue_.empty()) {
        const Event e = queue_.front();
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        if (e.kind == Event::KeyPress || e.kind == Event::KeyRelease) {
            // A second change of the same key waits, and everything queued behind it waits too,
            // which preserves the order across keys and fingers.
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
                // A down for a finger that is already touching is dropped, as are moves and ups
                // for an unknown finger.
                if (it == touches_.end()) {
                    touches_.push_back(Touch{e.finger, e.pos, {}, TouchPhase::Began});
                    changed.insert(e.finger);
                }
                break;
            case Event::Move:
                if (it != touches_.end()) {
                    // Several moves in one frame add up: from x 10 to 14 to 20 the delta is 4 + 6
                    // = 10.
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
    // The first listed touch drives the mouse position, which keeps its last value when no touch
    // remains.
    if (!touches_.empty()) mousePosition_ = touches_[0].position;
}

}  // namespace engine
