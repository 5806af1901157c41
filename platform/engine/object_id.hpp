#pragma once
#include <cstdint>

namespace engine {

// Identity of a game object or component. Ids are never reused within one
// engine, so a stale id simply finds nothing.
using ObjectId = std::uint64_t;
inline constexpr ObjectId kNoObject = 0;

}  // namespace engine
