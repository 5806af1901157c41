/*
 * Tests a world point against the box in the object's local space, edges included and z ignored.
 */
#include "platform/engine/touch_area.hpp"

#include <cmath>

#include "platform/engine/game_object.hpp"

namespace engine {

bool TouchArea::Contains(Vec3 world) const {
    const Vec3 local = gameObject().InverseTransformPoint(world);
    return std::fabs(local.x - offset.x) <= size.x * 0.5f &&
           std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

}  // namespace engine
