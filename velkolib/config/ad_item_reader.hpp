#pragma once
// The reader of a downloaded ad distribution.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velkolib/ads/version_ad.hpp"

namespace VelkoLib {

// The distribution body as the array reader takes it: {"Items":[BODY]}.
std::string WrapAdBody(std::string_view body);

// The AdItem records of {"Items":[..]}. Missing members keep their defaults
// and a null record is skipped; integers beyond 32 bits are clamped (the ad
// tables ignore a network outside 0..9 and draw a negative weight as 0).
// nullopt (logged) when the text is not JSON or not of that shape.
std::optional<std::vector<AdItem>> ReadAdItems(std::string_view wrapped);

}  // namespace VelkoLib
