#pragma once
// The player's display options, stored with the other settings: the tile
// palette, the theme of the screens and the play screens' animation speed.
// The original look at normal speed is what a missing key reads as.
#include <array>
#include <string_view>

#include "platform/ui/kit_style.hpp"

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace presentation {

// Stored keys (integers).
inline constexpr std::string_view kTilePaletteKey = "TilePalette";  // 1: colour-blind friendly
inline constexpr std::string_view kDarkThemeKey = engine::kit::kDarkThemeKey;  // 1: dark
inline constexpr std::string_view kAnimationSpeedKey = "AnimationSpeed";       // percent

// The speeds offered, in percent of normal, in the order the switch steps.
inline constexpr std::array<int, 4> kAnimationSpeeds{50, 100, 150, 200};

struct DisplayOptions {
    bool colourBlindTiles = false;
    bool darkTheme = false;
    int animationSpeed = 100;  // one of kAnimationSpeeds
};

// The stored options; a value that is not one of the choices reads as the
// default (with a log line), so a damaged store never changes the look.
DisplayOptions ReadDisplayOptions(const engine::SettingsStore& prefs);
void StoreDisplayOptions(engine::SettingsStore& prefs, const DisplayOptions& options);
// The speed after percent in kAnimationSpeeds, wrapping round.
int NextAnimationSpeed(int percent);
// "0.5×", "1×", "1.5×", "2×".
std::string_view AnimationSpeedLabel(int percent);
// Sets the engine's animation scale for a play screen (playScene) or to 1.
void ApplyAnimationSpeed(engine::Engine& engine, bool playScene);

}  // namespace presentation
