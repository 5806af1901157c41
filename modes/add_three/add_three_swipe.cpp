/*
 * Turns drags and key presses into the direction the board rules take. SwipeTracker keeps the
 * press point and puts each later position to SwipeDir until one gives a direction.
 */
#include "modes/add_three/add_three_swipe.hpp"

#include <cmath>

namespace add_three {

std::optional<MoveDir> SwipeDir(float dx, float dy) {
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    // Both comparisons are strict: (40, 40) and (30, 0) give nothing, while (31, 30) gives Left.
    if (ax > ay && ax > kSwipeThreshold) return dx > 0.0f ? MoveDir::Left : MoveDir::Right;
    if (ay > ax && ay > kSwipeThreshold) return dy > 0.0f ? MoveDir::Up : MoveDir::Down;
    return std::nullopt;
}

void SwipeTracker::Press(float x, float y) {
    pressX_ = x;
    pressY_ = y;
    waiting_ = true;
}

std::optional<MoveDir> SwipeTracker::Drag(float x, float y) {
    if (!waiting_) return std::nullopt;
    const std::optional<MoveDir> dir = SwipeDir(x - pressX_, y - pressY_);
    // Only a recognised direction ends the wait; shorter drags keep measuring from the press
    // point.
    if (dir) waiting_ = false;
    return dir;
}

MoveDir KeyDir(SwipeKey key) {
    switch (key) {
        case SwipeKey::Up:
        case SwipeKey::W:
            return MoveDir::Up;
        case SwipeKey::Down:
        case SwipeKey::S:
            return MoveDir::Down;
        case SwipeKey::Right:
        case SwipeKey::D:
            return MoveDir::Left;
        case SwipeKey::Left:
        case SwipeKey::A:
            return MoveDir::Right;
    }
    return MoveDir::None;
}

}  // namespace add_three
