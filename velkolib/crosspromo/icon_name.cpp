/*
 * Checks icon names by ending and by byte, and encodes them byte by byte for a URL.
 */
#include "velkolib/crosspromo/icon_name.hpp"

#include <algorithm>
#include <cctype>

namespace VelkoLib {

bool IsPlainIconName(std::string_view name) {
    if (name.empty() || name.size() > kMaxIconNameLength) return false;
    if (name.find("..") != std::string_view::npos) return false;
    // Only this copy is lowered, so "A.PNG" passes and keeps its spelling.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!lower.ends_with(".png") && !lower.ends_with(".jpg") && !lower.ends_with(".jpeg")) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast a signed char above 0x7f would be negative and count as below 0x20;
        // with it, UTF-8 names pass.
        const auto b = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || b < 0x20 || b == 0x7f;
    });
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            // High half first: a space, 0x20, gives '2' and then '0', so "%20".
            out += kHex[b >> 4];
            out += kHex[b & 0x0f];
        }
    }
    return out;
}

}  // namespace VelkoLib
