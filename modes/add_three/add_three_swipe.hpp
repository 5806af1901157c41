#pragma once
// Swipe recognition: from a touch's start and its latest position in screen
// pixels (y upwards), a move direction once the drag is longer than 30 px
// along one axis. A touch yields at most one swipe. Keys give the same moves.
#include <optional>

#include "modes/add_three/add_three_move.hpp"

namespace add_three {

// A drag must be longer than this along its main axis (pixels).
inline constexpr float kSwipeThreshold = 30.0f;

// The direction of a drag by (dx, dy) pixels, y upwards; nothing for 30 px
// or less and for exact diagonals. A drag to the right gives `Left`.
std::optional<MoveDir> SwipeDir(float dx, float dy);

// One touch: pressed, then dragged until it has given its swipe.
class SwipeTracker {
  public:
    // A touch went down at screen pixel (x, y); whatever an earlier touch
    // left is dropped.
    void Press(float x, float y);
    // The touch moved to (x, y): the swipe, once per touch.
    std::optional<MoveDir> Drag(float x, float y);
    // Ends the touch without a swipe (tool armed, board taken away).
    void Cancel() { *this = SwipeTracker{}; }
    // True from a press until its swipe (_ismove).
    bool waiting() const { return waiting_; }

  private:
    float pressX_ = 0.0f;
    float pressY_ = 0.0f;
    bool waiting_ = false;
};

// The keys that swipe: arrows and W/A/S/D, named for the way they point.
enum class SwipeKey { Up, Down, Left, Right, W, A, S, D };
// The move of a key: up and W swipe up, right and D swipe right (`Left`), …
MoveDir KeyDir(SwipeKey key);

}  // namespace add_three
