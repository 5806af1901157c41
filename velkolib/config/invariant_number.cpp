#include "velkolib/config/invariant_number.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace VelkoLib {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text without surrounding blanks and without one leading '+', which
// from_chars does not take; empty when nothing number-like is left.
std::string_view Core(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-1" is not a number.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return {};
    }
    return text;
}

}  // namespace

std::optional<float> ParseInvariantFloat(std::string_view text) {
    text = Core(text);
    if (text.empty()) return std::nullopt;
    // from_chars reads the C locale's form whatever the process locale is.
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || std::fabs(value) > 3.4028234663852886e38) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::int32_t> ParseInvariantInt(std::string_view text) {
    text = Core(text);
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace VelkoLib
