/*
 * Measures how readable the bar's colours are: channels are linearised, weighted into a luminance,
 * and two luminances form a ratio. The pair table only supplies colours and minimums; comparing
 * them is the caller's job.
 */
#include "play_screen/crazy_time/crazy_time_palette.hpp"

#include <algorithm>
#include <cmath>

namespace crazy_time {

namespace {

// Graphics such as bar segments need 3:1, small text 4.5:1.
constexpr double kGraphic = 3.0;
constexpr double kText = 4.5;

double Linear(float channel) {
    // Clamping keeps pow's base positive and the luminance within 0 to 1.
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const engine::Color& color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double ContrastRatio(const engine::Color& a, const engine::Color& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The lighter colour goes on top, so argument order is irrelevant; white on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::array<ContrastPair, 5> BarContrastPairs() {
    return {{
        {"lit segment on the track", kColorCrazyTime, kBarTrack, kGraphic},
        {"dark segment on the track", kColorNormal, kBarTrack, kGraphic},
        {"label and seconds on the track", kBarInk, kBarTrack, kText},
        {"track on the Crazy Time background", kBarTrack, kColorCrazyTime, kGraphic},
        {"track on the plain flash background", kBarTrack, kFlashNormalColor, kGraphic},
    }};
}

}  // namespace crazy_time
