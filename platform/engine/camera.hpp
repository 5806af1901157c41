#pragma once
// Orthographic camera: converts between screen pixels and world units.
#include <set>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

class Camera : public Cloneable<Camera> {
public:
    // Half the visible height in world units.
    float orthographicSize = 10.0f;
    // Cameras draw in ascending depth; the highest draws on top.
    float depth = 0.0f;
    Color backgroundColor = Color::Bytes(49, 77, 121);
    // Whether this camera clears the screen before drawing.
    bool clearsScreen = true;
    // Layers this camera shows; empty shows every layer.
    std::set<int> cullingLayers;

    // Screen pixel (origin bottom-left) to world point at the camera's plane.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    // World point to screen pixel.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // Visible world width and height.
    Vec2 ViewSize() const;
    bool Shows(int layer) const { return cullingLayers.empty() || cullingLayers.count(layer) != 0; }
};

}  // namespace engine
