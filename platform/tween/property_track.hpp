#pragma once
// One typed value driven by a tween: read at the start through a getter, written through a setter.
// Kept apart from the manager so that interpolation can be tested alone.
#include <concepts>
#include <functional>
#include <variant>

#include "platform/engine/math.hpp"

namespace engine {

// Value types a tween can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Color>;

// Value between a and b at progress p; exact at 0 and 1 so that a finished tween lands on its end.
template <TweenValue T>
constexpr T Interpolate(const T& a, const T& b, float p) {
    if (p == 0.0f) return a;
    if (p == 1.0f) return b;
    return Lerp(a, b, p);
}

// Start and end of one driven value, plus the closures that reach it.
template <TweenValue T>
struct PropertyTrack {
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T target{};  // end value, or the change when relative
    T from{};    // start value, read by Capture
    T to{};      // end value, fixed by Capture

    // Reads the start value; a relative track ends at start + target.
    void Capture(bool relative) {
        from = getter();
        to = relative ? from + target : target;
    }
    // Value at eased progress p (0 = from, 1 = to, beyond 1 for incremental loops).
    T ValueAt(float p) const { return Interpolate(from, to, p); }
};

// A tween's driven value; sequences hold none.
using Track = std::variant<std::monostate, PropertyTrack<float>, PropertyTrack<Vec2>,
                           PropertyTrack<Vec3>, PropertyTrack<Color>>;

}  // namespace engine
