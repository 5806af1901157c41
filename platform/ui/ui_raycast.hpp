#pragma once
// Finds the interface element under a screen point: canvases from the highest
// sorting order down, elements from the last drawn (on top) back.
#include "platform/engine/math.hpp"

namespace engine {

class Engine;
class Graphic;
class Button;

// The top-most active raycast target under the screen point, or nullptr.
Graphic* RaycastUi(const Engine& engine, Vec2 screen);
// The button that handles a press on the element: its own or an ancestor's.
Button* ButtonFor(Graphic& hit);

}  // namespace engine
