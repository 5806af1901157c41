/*
 * Cuts the code from AdTypeName's result; the clamped start keeps substr from throwing on short
 * names.
 */
#include "velkolib/ads/ad_type_name.hpp"

#include <algorithm>

#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

std::string AdTypeShortCode(int type) {
    const std::string_view name = AdTypeName(type);
    return std::string(name.substr(std::min<std::size_t>(3, name.size()), 2));
}

}  // namespace VelkoLib
