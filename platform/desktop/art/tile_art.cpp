#include "platform/desktop/art/tile_art.hpp"

#include <array>
#include <cmath>

namespace desktop::art {

namespace {

// Neighbouring numbers alternate warm and cool so that equal tiles are easy
// to spot. All but the last carry white numbers; "11" is a light face for
// dark numbers.
constexpr std::array<Color, 11> kFaces{
    Rgb(229, 87, 74),    // 1 coral
    Rgb(224, 116, 30),   // 2 orange
    Rgb(84, 150, 62),    // 3 leaf green
    Rgb(58, 112, 204),   // 4 royal blue
    Rgb(134, 82, 196),   // 5 violet
    Rgb(210, 70, 136),   // 6 raspberry
    Rgb(180, 126, 16),   // 7 ochre
    Rgb(32, 134, 106),   // 8 jade
    Rgb(150, 96, 62),    // 9 cocoa
    Rgb(176, 42, 60),    // 10 crimson
    Rgb(250, 238, 212),  // 11 cream
};

// Deep tones for the rare large numbers; their gold rim marks them out.
constexpr std::array<Color, 13> kDeepFaces{
    Rgb(0, 105, 112),  Rgb(40, 60, 140), Rgb(110, 40, 110), Rgb(30, 100, 50), Rgb(186, 78, 20),
    Rgb(170, 84, 100), Rgb(60, 66, 84),  Rgb(120, 20, 50),  Rgb(140, 96, 36), Rgb(60, 96, 132),
    Rgb(84, 44, 96),   Rgb(90, 108, 30), Rgb(34, 34, 42),
};

// Blues and purples against oranges and yellows, light against dark: hues
// that protan, deutan and tritan vision still tell apart. "11" stays cream
// for dark numbers.
constexpr std::array<Color, 11> kClearFaces{
    Rgb(0, 114, 178), Rgb(230, 159, 0),  Rgb(80, 60, 160),   Rgb(204, 121, 167),
    Rgb(0, 94, 84),   Rgb(240, 200, 60), Rgb(110, 40, 90),   Rgb(86, 180, 233),
    Rgb(160, 70, 0),  Rgb(40, 150, 130), Rgb(250, 238, 212),
};
constexpr std::array<Color, 13> kClearDeepFaces{
    Rgb(20, 40, 100), Rgb(200, 130, 40),  Rgb(60, 30, 80), Rgb(150, 170, 200),
    Rgb(90, 50, 20),  Rgb(90, 160, 140),  Rgb(40, 40, 50), Rgb(220, 170, 120),
    Rgb(30, 70, 110), Rgb(200, 110, 170), Rgb(70, 50, 30), Rgb(140, 150, 60),
    Rgb(60, 20, 40),
};

}  // namespace

Color TileColor(int n, TilePalette palette) {
    const bool clear = palette == TilePalette::ColourBlind;
    const auto& faces = clear ? kClearFaces : kFaces;
    const auto& deep = clear ? kClearDeepFaces : kDeepFaces;
    const int k = ((n - 1) % kTileCount + kTileCount) % kTileCount;
    if (k < static_cast<int>(faces.size())) return faces[k];
    return deep[(k - faces.size()) % deep.size()];
}

void PaintTileFace(PixelCanvas& canvas, Vec2 min, Vec2 max, Color face, bool goldRim) {
    const float w = max.x - min.x, h = max.y - min.y;
    const float r = std::min(w, h) * 0.2f;
    const float lip = std::max(2.0f, h * 0.05f);
    // Lip, face, gloss.
    canvas.RoundRect(min, max, r, Shade(face, -0.3f));
    canvas.RoundRectGradient(min, {max.x, max.y - lip}, r, Shade(face, 0.12f), Shade(face, -0.04f));
    const float inset = w * 0.07f;
    canvas.RoundRectGradient({min.x + inset, min.y + h * 0.05f}, {max.x - inset, min.y + h * 0.42f},
                             r * 0.75f, WithAlpha(Color::White(), 0.24f),
                             WithAlpha(Color::White(), 0.0f));
    if (goldRim) {
        const float t = std::max(1.5f, w * 0.025f);
        const Vec2 a{min.x + t * 2.0f, min.y + t * 2.0f},
            b{max.x - t * 2.0f, max.y - lip - t * 2.0f};
        const float rr = r * 0.8f;
        canvas.Shape(
            a, b, [=](Vec2 p) { return std::fabs(RoundRectDistance(p, a, b, rr)) - t * 0.5f; },
            [](Vec2) { return Rgb(242, 200, 92); });
        canvas.Star({min.x + w * 0.2f, min.y + h * 0.2f}, w * 0.07f, w * 0.025f, 4,
                    Rgb(255, 226, 140));
    }
}

engine::Bitmap TilePicture(int n, int size, TilePalette palette) {
    const Color face = TileColor(n, palette);
    PixelCanvas canvas(size, size, face);
    const float m = size * 0.02f;
    PaintTileFace(canvas, {m, m}, {size - m, size - m}, face, n > static_cast<int>(kFaces.size()));
    return canvas.Take();
}

engine::Bitmap HighlightPicture(int size) {
    const Color gold = Rgb(232, 150, 22);
    PixelCanvas canvas(size, size, gold);
    const float m = size * 0.02f;
    PaintTileFace(canvas, {m, m}, {size - m, size - m}, gold, false);
    // A bright inner ring: the tile glows.
    const Vec2 a{size * 0.09f, size * 0.09f}, b{size * 0.91f, size * 0.86f};
    const float t = size * 0.03f;
    canvas.Shape(
        a, b,
        [=](Vec2 p) { return std::fabs(RoundRectDistance(p, a, b, size * 0.15f)) - t * 0.5f; },
        [](Vec2) { return Rgb(255, 236, 160, 230); });
    canvas.Star({size * 0.78f, size * 0.22f}, size * 0.09f, size * 0.03f, 4, Rgb(255, 250, 220));
    return canvas.Take();
}

engine::Bitmap AppIconPicture(int size) {
    PixelCanvas canvas(size, size, TileColor(4));
    const float half = size * 0.5f, gap = size * 0.04f;
    const int faces[4] = {1, 3, 4, 6};
    for (int k = 0; k < 4; ++k) {
        const float x = (k % 2) * half, y = (k / 2) * half;
        PaintTileFace(canvas, {x + gap, y + gap}, {x + half - gap, y + half - gap},
                      TileColor(faces[k]), false);
    }
    return canvas.Take();
}

}  // namespace desktop::art
