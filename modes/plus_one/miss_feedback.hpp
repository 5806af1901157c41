#pragma once
// What a tap that merges nothing shows besides the health bar: the tile
// shakes and a "−1" rises from it. Neither holds up input: the board takes
// the next tap at once.

namespace engine {
class GameObject;
}
class Pool;

namespace plus_one {

// Seconds of the tile's shake and of the rise of the "−1".
inline constexpr float kMissShakeSeconds = 0.24f;
inline constexpr float kMissPopSeconds = 0.5f;

// A short turn back and forth of the tile about its centre (its place, and
// so the cell a tap finds, never moves); a new shake replaces a running one.
void ShakeMissedTile(engine::GameObject& tile);
// A "−1" from the floating-text pool, rising 1 unit from the tile's upper edge.
void PopHealthLoss(Pool& pool, engine::GameObject& tile, int fontSize);

}  // namespace plus_one
