#pragma once
// The board tile every mode clones: the record, its picture and its number
// text, drawn as one unit and shown only inside the board's frame.
#include <string>

#include "platform/engine/math.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace play_screen {

// The frame of the standard 5 x 5 board, in world units (lower left, upper right).
inline constexpr engine::Vec2 kBoardClipMin{-5.45f, -7.45f};
inline constexpr engine::Vec2 kBoardClipMax{5.45f, 3.45f};

// A tile template named `name` under `templates`; `sortingOrder` lifts moving
// copies over resting tiles.
engine::GameObject& MakeTileTemplate(engine::Engine& e, engine::GameObject& templates,
                                     const std::string& name, int sortingOrder = 0,
                                     engine::Vec2 clipMin = kBoardClipMin,
                                     engine::Vec2 clipMax = kBoardClipMax);

}  // namespace play_screen
