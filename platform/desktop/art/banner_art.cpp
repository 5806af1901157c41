/*
 * Paints the praise ribbons and the round badge into bitmaps. Both picture functions open a
 * PixelCanvas whose matte is the main colour, paint from back to front and finish with Take. Their
 * lettering goes through OutlinedText last, since later paint covers earlier paint.
 */
#include "platform/desktop/art/banner_art.hpp"

#include <algorithm>
#include <cmath>

namespace desktop::art {

namespace {

struct PraiseLook {
    const char* word;
    Color colour;
    int px;
};

PraiseLook LookOf(Praise praise) {
    switch (praise) {
        case Praise::Good:
            return {"Good!", Rgb(60, 176, 110), 110};
        case Praise::Cool:
            return {"Cool!", Rgb(56, 130, 226), 110};
        case Praise::Wonderful:
            // OutlinedText does not measure a word against the band, so a longer word needs its
            // smaller size set here.
            return {"Wonderful!", Rgb(196, 78, 200), 84};
        case Praise::Clear:
            return {"Clear!", Rgb(240, 150, 30), 110};
    }
    return {"", Rgb(0, 0, 0), 10};
}

}  // namespace

void OutlinedText(PixelCanvas& canvas, Fonts& fonts, const std::string& text, int px, Color fill,
                  Color outline, Vec2 centre, float w) {
    // The shadow goes down first, 1.6 outline widths below the text: 8 pixels for a width of 5.
    canvas.Text(fonts, text, px, true, WithAlpha(Color::Black(), 0.25f),
                centre + Vec2{0, w * 1.6f});
    // Twelve copies on a circle of radius w, 30 degrees apart, build the outline; the fill copy
    // then covers their middle.
    for (int k = 0; k < 12; ++k) {
        const float a = k * engine::kPi / 6.0f;
        canvas.Text(fonts, text, px, true, outline,
                    centre + Vec2{std::cos(a) * w, std::sin(a) * w});
    }
    canvas.Text(fonts, text, px, true, fill, centre);
}

engine::Bitmap PraisePicture(Fonts& fonts, Praise praise) {
    const PraiseLook look = LookOf(praise);
    constexpr int W = 560, H = 220;
    PixelCanvas canvas(W, H, look.colour);
    const Color dark = Shade(look.colour, -0.35f);
    // Ribbon tails behind the band.
    canvas.Polygon({{10, 70}, {90, 70}, {90, 170}, {10, 170}, {40, 120}}, dark);
    canvas.Polygon({{550, 70}, {470, 70}, {470, 170}, {550, 170}, {520, 120}}, dark);
    canvas.RoundRect({52, 44}, {508, 178}, 40, Shade(look.colour, -0.25f));
    // The face ends at 170 and the darker band at 178, which leaves 8 rows as a lip.
    canvas.RoundRectGradient({52, 38}, {508, 170}, 40, Shade(look.colour, 0.2f), look.colour);
    canvas.RoundRectGradient({76, 46}, {484, 96}, 24, WithAlpha(Color::White(), 0.3f),
                             WithAlpha(Color::White(), 0.0f));
    // Sparkles around the band.
    canvas.Star({62, 34}, 20, 6, 4, Rgb(255, 240, 170));
    canvas.Star({500, 186}, 16, 5, 4, Rgb(255, 240, 170));
    canvas.Star({470, 28}, 11, 4, 4, Color::White());
    OutlinedText(canvas, fonts, look.word, look.px, Color::White(), dark, {W * 0.5f, 104}, 5);
    return canvas.Take();
}

engine::Bitmap NewBadgePicture(Fonts& fonts, bool chinese, int size) {
    const Color red = Rgb(232, 62, 62);
    PixelCanvas canvas(size, size, red);
    const float c = size * 0.5f;
    // At size 128 this star is 2.56 lower, so its bottom tip lands on 128, the picture's edge.
    canvas.Star({c, c + size * 0.02f}, size * 0.48f, size * 0.4f, 14, Shade(red, -0.3f));
    canvas.Star({c, c}, size * 0.48f, size * 0.4f, 14, red, 0);
    canvas.Circle({c, c}, size * 0.33f, Shade(red, 0.1f));
    const int px = chinese ? static_cast<int>(size * 0.42f) : static_cast<int>(size * 0.26f);
    OutlinedText(canvas, fonts, chinese ? "新" : "NEW", px, Color::White(), Shade(red, -0.4f),
                 {c, c}, std::max(1.5f, size * 0.02f));
    return canvas.Take();
}

}  // namespace desktop::art
