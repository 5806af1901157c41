/*
 * Draws round buttons, each a shadow, a lip and a shaded face with a symbol on top. IconPicture
 * picks the colours from the icon and its enabled state, paints the button through one Pen, then
 * hands a second Pen, raised by 4 units, to the symbol's function. Coordinates are written for a
 * 128-unit square and Pen turns them into pixels, so a size change needs no new numbers.
 */
#include "platform/desktop/art/icon_art.hpp"

#include <algorithm>
#include <cmath>

namespace desktop::art {

namespace {

using engine::kPi;

Color DiscColour(Icon icon) {
    switch (icon) {
        case Icon::Scissors:
            return Rgb(236, 104, 72);
        case Icon::Refresh:
            return Rgb(64, 160, 112);
        case Icon::NextOne:
            return Rgb(92, 110, 214);
        case Icon::SoundOn:
            return Rgb(44, 150, 196);
        case Icon::SoundOff:
            return Rgb(150, 158, 168);
    }
    return Rgb(128, 128, 128);
}

// Draws in a 128-unit design space scaled to the picture.
struct Pen {
    PixelCanvas& c;
    // Pixels per design unit. P applies it to positions, but radii and thicknesses must be
    // multiplied by it at the call.
    float k;
    float dy = 0;  // design units the drawing is moved down by
    // The shift is added before scaling: with k = 0.5 and dy = -4, P(64, 64) gives (32, 30).
    Vec2 P(float x, float y) const { return {x * k, (y + dy) * k}; }
};

void Scissors(const Pen& p, Color ink, Color disc) {
    // Blades cross at the pivot; the finger rings sit below.
    p.c.Line(p.P(46, 92), p.P(86, 26), 10 * p.k, ink);
    p.c.Line(p.P(82, 92), p.P(42, 26), 10 * p.k, ink);
    p.c.Ring(p.P(42, 96), 11 * p.k, 7 * p.k, ink);
    p.c.Ring(p.P(86, 96), 11 * p.k, 7 * p.k, ink);
    p.c.Circle(p.P(64, 64), 4 * p.k, Shade(disc, -0.2f));
}

// Angles run clockwise from straight up, as in PixelCanvas::Arc, so an arc's end angle can be
// passed as it is. At 150 degrees the head sits at the lower right and points down and left.
// Centre and radius arrive in pixels, while the head's own size is scaled here.
void Arrowhead(const Pen& p, Vec2 centre, float radius, float deg, Color ink) {
    const float a = deg * kPi / 180.0f;
    const Vec2 at{centre.x + std::sin(a) * radius, centre.y - std::cos(a) * radius};
    const Vec2 tangent{std::cos(a), std::sin(a)};  // clockwise
    const Vec2 normal{std::sin(a), -std::cos(a)};
    p.c.Triangle(at + tangent * (15 * p.k), at + normal * (13 * p.k), at - normal * (13 * p.k),
                 ink);
}

void Refresh(const Pen& p, Color ink) {
    const Vec2 c = p.P(64, 64);
    const float r = 30 * p.k;
    // Two sweeps of 125 degrees leave gaps of 55 degrees, from 150 to 205 and from 330 round to
    // 25, which give the arrowheads room.
    p.c.Arc(c, r, 10 * p.k, 25, 150, ink);
    p.c.Arc(c, r, 10 * p.k, 205, 330, ink);
    Arrowhead(p, c, r, 150, ink);
    Arrowhead(p, c, r, 330, ink);
}

void NextOne(const Pen& p, Color ink) {
    // A small tile, an arrow, another tile: swap the offered piece.
    p.c.RoundRect(p.P(22, 46), p.P(54, 78), 7 * p.k, ink);
    p.c.RoundRect(p.P(78, 46), p.P(110, 78), 7 * p.k, WithAlpha(ink, 0.55f));
    p.c.Line(p.P(58, 62), p.P(68, 62), 6 * p.k, ink);
    // The head's base at 66 overlaps the shaft, which runs to 68, so no seam shows between them.
    p.c.Triangle(p.P(66, 52), p.P(66, 72), p.P(77, 62), ink);
}

void Speaker(const Pen& p, Color ink) {
    p.c.Polygon({p.P(28, 52), p.P(44, 52), p.P(64, 34), p.P(64, 94), p.P(44, 76), p.P(28, 76)},
                ink);
}

}  // namespace

engine::Bitmap IconPicture(Icon icon, bool enabled, int size) {
    const Color disc = enabled ? DiscColour(icon) : Rgb(168, 174, 182);
    const Color ink = enabled ? Color::White() : Rgb(228, 231, 235);
    PixelCanvas canvas(size, size, disc);
    const Pen pen{canvas, size / 128.0f};
    // The kit's round button: a soft shadow, a darker lip, a face lit from above.
    canvas.Circle(pen.P(64, 70), 56 * pen.k, Rgb(0, 0, 0, 56));
    canvas.Circle(pen.P(64, 66), 56 * pen.k, Shade(disc, -0.28f));
    canvas.Shape(
        pen.P(8, 4), pen.P(120, 116),
        [&](Vec2 q) { return (q - pen.P(64, 60)).Length() - 56 * pen.k; },
        [&](Vec2 q) {
            // The shade runs from the face's top at 4 to its bottom at 116, with the even mix at
            // its centre, 60.
            const float t = std::clamp((q.y - 4 * pen.k) / (112 * pen.k), 0.0f, 1.0f);
            return engine::Lerp(Shade(disc, 0.14f), Shade(disc, -0.06f), t);
        });
    // Symbols are centred on the face, which sits above the lip.
    const Pen symbol{canvas, pen.k, -4};
    switch (icon) {
        case Icon::Scissors:
            Scissors(symbol, ink, disc);
            break;
        case Icon::Refresh:
            Refresh(symbol, ink);
            break;
        case Icon::NextOne:
            NextOne(symbol, ink);
            break;
        case Icon::SoundOn:
            Speaker(symbol, ink);
            // Sweeping from 45 to 135 degrees opens the sound waves to the right of the speaker's
            // wide edge at x = 64.
            canvas.Arc(symbol.P(64, 64), 16 * pen.k, 7 * pen.k, 45, 135, ink);
            canvas.Arc(symbol.P(64, 64), 30 * pen.k, 7 * pen.k, 45, 135, ink);
            break;
        case Icon::SoundOff:
            Speaker(symbol, ink);
            canvas.Line(symbol.P(78, 50), symbol.P(102, 78), 7 * pen.k, ink);
            canvas.Line(symbol.P(102, 50), symbol.P(78, 78), 7 * pen.k, ink);
            break;
    }
    return canvas.Take();
}

}  // namespace desktop::art
