/*
 * Splits the class name at its dots: "com.foo.Bar" gives "foo", and "Bar" gives "Bar".
 */
#include "velkolib/ads/adapter_name.hpp"

#include <vector>

namespace VelkoLib {

std::string AdapterShortName(const std::optional<std::string>& className) {
    if (!className) return "admob0";
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = className->find('.', start);
        // On the last part dot is npos, and substr clamps the huge length.
        parts.push_back(className->substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts.size() == 1 ? parts[0] : parts[parts.size() - 2];
}

}  // namespace VelkoLib
