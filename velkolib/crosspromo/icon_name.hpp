#pragma once
// Icon file names come from the downloaded list and become file names in the
// data folder and parts of a request: only plain, short base names pass, and
// they are percent-encoded in the request.
#include <cstddef>
#include <string>
#include <string_view>

namespace VelkoLib {

inline constexpr std::size_t kMaxIconNameLength = 128;

// True for a non-empty name of at most kMaxIconNameLength bytes without path
// separators, "..", or control characters, ending in .png, .jpg or .jpeg (so
// that no icon can take the place of the game's own files).
bool IsPlainIconName(std::string_view name);

// Every byte outside A-Z a-z 0-9 - . _ ~ as %XX.
std::string PercentEncode(std::string_view text);

}  // namespace VelkoLib
