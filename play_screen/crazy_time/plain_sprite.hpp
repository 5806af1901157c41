#pragma once
// World sprites with no picture are not drawn. The Crazy Time backdrop
// (background flash, stripes, rising blocks) and the scissors dim are plain
// tinted rectangles; those whose scene gave no picture get a plain white one.
#include <string>

namespace engine {
class Engine;
class SpriteRenderer;
}  // namespace engine

namespace crazy_time {

inline constexpr const char* kPlainSprite = "Sprites/CrazyTime/plain";

// Registers the plain picture once; returns its path.
const char* PlainSprite(engine::Engine& engine);
// Gives a sprite without a picture the plain one; true when it did.
bool LendPlainSprite(engine::Engine& engine, engine::SpriteRenderer* sprite);

}  // namespace crazy_time
