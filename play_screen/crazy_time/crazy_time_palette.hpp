#pragma once
// Crazy Time's colours and the bar's row they are read against. The bar sits
// on a dark track of its own, so its segments and texts keep their contrast
// whichever colour the flashing background shows.
#include <array>
#include <string_view>

#include "platform/engine/math.hpp"

namespace crazy_time {

inline constexpr engine::Color kColorCrazyTime = engine::Color::Bytes(221, 159, 95);
inline constexpr engine::Color kColorNormal = engine::Color::Bytes(124, 179, 186);
inline constexpr engine::Color kFlashNormalColor = engine::Color::Bytes(160, 160, 160);
// The bar's track and the ink of its label and seconds.
inline constexpr engine::Color kBarTrack = engine::Color::Bytes(36, 52, 82);
inline constexpr engine::Color kBarInk = engine::Color::White();

// The two segment colours differ by hue, hardly by lightness (1.02 : 1), so a
// lit segment also stands taller than a dark one: the bar reads without colour.
inline constexpr float kLitSegmentHeight = 22.0f;
inline constexpr float kDarkSegmentHeight = 10.0f;

// Relative luminance of an opaque colour (sRGB, as WCAG defines it).
double RelativeLuminance(const engine::Color& color);
// WCAG contrast ratio of two opaque colours, 1 … 21.
double ContrastRatio(const engine::Color& a, const engine::Color& b);

// Two colours that meet on the bar in some phase and the contrast they need.
struct ContrastPair {
    std::string_view what;
    engine::Color front;
    engine::Color back;
    double minimum;
};
// Every pair the bar's row shows: a segment lit, flashing or out on the
// track, its texts on the track, and the track on each colour the playing
// background flashes through.
std::array<ContrastPair, 5> BarContrastPairs();

}  // namespace crazy_time
