#pragma once
// Short name of a mediation adapter class: "admob0" when AdMob served the ad
// itself, else the next-to-last dotted part of the class name (the only part
// when there is no dot).
#include <optional>
#include <string>

namespace VelkoLib {

std::string AdapterShortName(const std::optional<std::string>& className);

}  // namespace VelkoLib
