#pragma once
// Two-letter network codes of the diagnostics overlay.
#include <string>

namespace VelkoLib {

// The AdType member name without "AD_", cut to two characters (AD, FA, AP, UN).
std::string AdTypeShortCode(int type);

}  // namespace VelkoLib
