/*
 * Converts between pixels and world points by way of the visible size and the camera position.
 */
#include "platform/engine/camera.hpp"

#include "platform/engine/engine.hpp"

namespace engine {

Vec2 Camera::ViewSize() const {
    const Vec2 screen = engine().screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    return {2.0f * orthographicSize * aspect, 2.0f * orthographicSize};
}

// Example: on a 1000x2000 screen with orthographicSize 10 the view is 10x20, so pixel (750, 500)
// lies 2.5 right of and 5 below the camera. A screen size of zero gives the camera position.
Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec2 size = engine().screenSize();
    const Vec2 view = ViewSize();
    const Vec3 c = gameObject().position();
    const float u = size.x > 0 ? screen.x / size.x - 0.5f : 0.0f;
    const float v = size.y > 0 ? screen.y / size.y - 0.5f : 0.0f;
    return {c.x + u * view.x, c.y + v * view.y, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 size = engine().screenSize();
    const Vec2 view = ViewSize();
    const Vec3 c = gameObject().position();
    return {((world.x - c.x) / view.x + 0.5f) * size.x, ((world.y - c.y) / view.y + 0.5f) * size.y};
}

}  // namespace engine
