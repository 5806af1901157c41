/*
 * Moves the display options between the settings store and a plain struct, and passes the
 * animation speed on to the engine's clock. Values are checked against the offered choices both on
 * reading and, for the speed, on writing. Nothing is cached, so ApplyAnimationSpeed reads the
 * store anew and must be called again for a changed speed to take effect.
 */
#include "presentation/display_options.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"

namespace presentation {

namespace {

bool ReadSwitch(const engine::SettingsStore& prefs, std::string_view key) {
    const int value = prefs.GetInt(key);
    if (value == 0 || value == 1) return value == 1;
    spdlog::warn("stored {} {} is not 0 or 1; using 0", key, value);
    return false;
}

bool IsSpeed(int percent) {
    return std::find(kAnimationSpeeds.begin(), kAnimationSpeeds.end(), percent) !=
           kAnimationSpeeds.end();
}

}  // namespace

DisplayOptions ReadDisplayOptions(const engine::SettingsStore& prefs) {
    DisplayOptions options;
    options.colourBlindTiles = ReadSwitch(prefs, kTilePaletteKey);
    options.darkTheme = ReadSwitch(prefs, kDarkThemeKey);
    // A missing key leaves the struct's default of 100 and logs nothing; the warning is kept for a
    // stored value that is not offered.
    if (prefs.HasKey(kAnimationSpeedKey)) {
        const int percent = prefs.GetInt(kAnimationSpeedKey);
        if (IsSpeed(percent)) {
            options.animationSpeed = percent;
        } else {
            spdlog::warn("stored {} {} is not an offered speed; using 100", kAnimationSpeedKey,
                         percent);
        }
    }
    return options;
}

void StoreDisplayOptions(engine::SettingsStore& prefs, const DisplayOptions& options) {
    prefs.SetInt(kTilePaletteKey, options.colourBlindTiles ? 1 : 0);
    prefs.SetInt(kDarkThemeKey, options.darkTheme ? 1 : 0);
    // An unoffered speed is stored as 100, so it cannot come back as a warning on the next read.
    prefs.SetInt(kAnimationSpeedKey,
                 IsSpeed(options.animationSpeed) ? options.animationSpeed : 100);
}

int NextAnimationSpeed(int percent) {
    const auto it = std::find(kAnimationSpeeds.begin(), kAnimationSpeeds.end(), percent);
    // The last speed and an unknown one both lead to the front: 200 gives 50, and so does 75,
    // while 100 gives 150.
    if (it == kAnimationSpeeds.end() || it + 1 == kAnimationSpeeds.end()) {
        return kAnimationSpeeds.front();
    }
    return *(it + 1);
}

std::string_view AnimationSpeedLabel(int percent) {
    switch (percent) {
        case 50:
            return "0.5×";
        case 150:
            return "1.5×";
        case 200:
            return "2×";
        default:
            return "1×";
    }
}

void ApplyAnimationSpeed(engine::Engine& engine, bool playScene) {
    // Other scenes use 100 whatever is stored, which resets the scale to 1 after a play screen; a
    // stored 150 gives 1.5 there.
    const int percent = playScene ? ReadDisplayOptions(engine.prefs()).animationSpeed : 100;
    engine.time().animationScale = static_cast<float>(percent) / 100.0f;
}

}  // namespace presentation
