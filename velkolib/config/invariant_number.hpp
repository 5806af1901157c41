#pragma once
// Numbers sent as text by the backend, read the same way on every device:
// a decimal point, never the device's locale.
#include <cstdint>
#include <optional>
#include <string_view>

namespace VelkoLib {

// A finite decimal number ("45", "-0.5", "+1.5", "2e1"), surrounding blanks
// allowed; nullopt for anything else (thousands separators, a decimal comma,
// "nan", "inf", a value beyond float's range, trailing text).
std::optional<float> ParseInvariantFloat(std::string_view text);

// A 32-bit integer ("7", "-3", "+2"), surrounding blanks allowed; nullopt for
// anything else, including values outside the 32-bit range.
std::optional<std::int32_t> ParseInvariantInt(std::string_view text);

}  // namespace VelkoLib
