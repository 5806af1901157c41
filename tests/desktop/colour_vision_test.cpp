// The tile sheet seen through simulations of protanopia, deuteranopia and
// tritanopia (Machado, Oliveira and Fernandes 2009, full severity, on linear
// RGB): in the colour-blind palette every two neighbouring numbers keep a
// visible difference (CIE76 ΔE), while the original candy palette does not,
// which is why the option exists. The colours are measured on the sheet's
// own pictures, as the resource path hands them to the painter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/desktop/art/tile_art.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/engine/resources.hpp"

namespace {

using Rgb3 = std::array<double, 3>;
using Matrix = std::array<Rgb3, 3>;

struct Vision {
    const char* name;
    Matrix m;
};

const Vision kVisions[] = {
    {"typical", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// A difference that reads at a glance on a small tile.
constexpr double kVisibleDeltaE = 20.0;

double Linear(double byte) {
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb3 Lab(const Rgb3& linear) {
    Rgb3 c;
    for (int i = 0; i < 3; ++i) c[i] = std::clamp(linear[i], 0.0, 1.0);
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

Rgb3 Seen(const Rgb3& linear, const Matrix& m) {
    Rgb3 out{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out[i] += m[i][j] * linear[j];
    }
    return Lab(out);
}

// Mean linear colour of the face between the gloss and the lip, left of the
// number: what the eye takes as the tile's colour.
Rgb3 FaceColour(const engine::Bitmap& b) {
    Rgb3 sum{};
    int n = 0;
    for (int y = b.height * 55 / 100; y < b.height * 80 / 100; ++y) {
        for (int x = b.width * 12 / 100; x < b.width * 30 / 100; ++x) {
            const std::uint8_t* p = &b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4];
            for (int i = 0; i < 3; ++i) sum[i] += Linear(p[i]);
            ++n;
        }
    }
    for (double& v : sum) v /= n;
    return sum;
}

struct Weakest {
    double deltaE = 1e9;
    int number = 0;
    std::string vision;
};

Weakest WeakestNeighbours(bool colourBlind) {
    engine::Resources resources;
    desktop::RegisterGeneratedAssets(resources, [colourBlind] { return colourBlind; });
    Weakest weakest;
    for (int n = 1; n < desktop::art::kTileCount; ++n) {
        const auto* a =
            resources.SpritePixels(std::string(desktop::kTileSheetPath) + "/" + std::to_string(n));
        const auto* b = resources.SpritePixels(std::string(desktop::kTileSheetPath) + "/" +
                                               std::to_string(n + 1));
        EXPECT_TRUE(a && b);
        if (!a || !b) continue;
        const Rgb3 ca = FaceColour(*a), cb = FaceColour(*b);
        for (const Vision& v : kVisions) {
            const Rgb3 la = Seen(ca, v.m), lb = Seen(cb, v.m);
            const double d = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
            if (d < weakest.deltaE) weakest = {d, n, v.name};
        }
    }
    return weakest;
}

TEST(ColourVision, NeighbouringNumbersStayApartUnderEachDeficiency) {
    struct Case {
        bool colourBlind;
        bool apart;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.colourBlind ? "colour-blind palette" : "original palette");
        const Weakest w = WeakestNeighbours(c.colourBlind);
        EXPECT_EQ(w.deltaE >= kVisibleDeltaE, c.apart)
            << "tiles " << w.number << " and " << w.number + 1 << " under " << w.vision << ": ΔE "
            << w.deltaE;
    }
}

TEST(ColourVision, TheSheetFollowsThePaletteWhenItsPixelsAreMadeAnew) {
    engine::Resources resources;
    bool colourBlind = false;
    desktop::RegisterGeneratedAssets(resources, [&colourBlind] { return colourBlind; });
    const std::string path = std::string(desktop::kTileSheetPath) + "/2";
    const Rgb3 before = FaceColour(*resources.SpritePixels(path));
    const unsigned long generation = resources.pixelsGeneration();
    colourBlind = true;
    // Made pixels are kept until they are forgotten.
    EXPECT_EQ(FaceColour(*resources.SpritePixels(path)), before);
    resources.ForgetPixels(desktop::kTileSheetPath);
    EXPECT_GT(resources.pixelsGeneration(), generation);
    EXPECT_NE(FaceColour(*resources.SpritePixels(path)), before);
}

}  // namespace
