#pragma once
// Ad identifiers by their constant names ("ADMOB_APP_ID", "ADMOB_INTER_ID_N1",
// "FACEBOOK_VIDEO_ID_N3", "UNITY_VIDEO_ID", ...). They come from the settings
// file; a name the file does not give falls back to a sandbox test
// identifier, so the substitute networks serve out of the box.
#include <string>
#include <string_view>

namespace VelkoLib {

struct AdUnitCode {
    static std::string Get(std::string_view name);
    // "unused", "none" and empty switch a unit off.
    static bool IsPlaceholder(std::string_view unit);
};

}  // namespace VelkoLib
