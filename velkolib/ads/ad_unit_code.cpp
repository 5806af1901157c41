/*
 * Resolves unit identifiers by exact name; an entry configured as empty is returned as empty,
 * without the sandbox fallback.
 */
#include "velkolib/ads/ad_unit_code.hpp"

#include "velkolib/config/configuration.hpp"

namespace VelkoLib {

std::string AdUnitCode::Get(std::string_view name) {
    const auto it = Configuration::AD_UNITS.find(name);
    if (it != Configuration::AD_UNITS.end()) return it->second;
    return "sandbox-" + std::string(name);
}

bool AdUnitCode::IsPlaceholder(std::string_view unit) {
    return unit.empty() || unit == "unused" || unit == "none";
}

}  // namespace VelkoLib
