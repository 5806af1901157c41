/*
 * Paints the neutral panels, buttons and discs, and the white glyphs. KitPictureOf sends each kind
 * to its painter. The stretchable pictures size their canvas from a Layout and pass through
 * Finish, which copies the outsets and works out the borders; the discs skip that step.
 * GlyphPicture checks a name against GlyphNames before DrawGlyph picks the strokes, so a new glyph
 * must be added to both.
 */
#include "platform/desktop/art/kit_art.hpp"

#include <algorithm>
#include <cmath>

namespace desktop::art {

namespace {

using engine::kPi;
using engine::PixelInsets;

// A soft shadow of a rounded rectangle: full alpha inside, fading out over blur.
void SoftShadow(PixelCanvas& c, Vec2 min, Vec2 max, float radius, float blur, float alpha) {
    // Taking blur off the distance grows the painted area by blur on each side, so the fade has
    // pixels to run out in.
    c.Shape(
        {min.x - blur, min.y - blur}, {max.x + blur, max.y + blur},
        [&](Vec2 p) { return RoundRectDistance(p, min, max, radius) - blur; },
        [&](Vec2 p) {
            const float d = RoundRectDistance(p, min, max, radius);
            // The strength is 1 from half a blur inside the edge and falls to 0 one blur outside.
            // On the edge itself t is 2/3, and squaring it gives about 0.44 of alpha, which
            // softens the tail.
            const float t = std::clamp(1.0f - (d + blur * 0.5f) / (blur * 1.5f), 0.0f, 1.0f);
            return Rgb(0, 0, 0, static_cast<int>(255 * alpha * t * t));
        });
}

struct Layout {
    // Margins of the picture that lie outside the shape's rectangle and hold the shadow.
    PixelInsets outset;
    float radius;
    // Extra rows below the face's corner that must not stretch (the lip).
    float lip;
    // Width and height of the shape's rectangle in the picture.
    int w;
    int h;
    // Rows and columns past the corner that must not stretch either: where a
    // shadow's or a pushed face's own corner ends.
    PixelInsets reach{};
};

// Takes the bitmap out of the canvas, so it must follow the last paint call. Each border adds up
// the outset, the corner and the reach, and the bottom one also the lip. What lies between
// opposite borders is stretched, so it must be uniform.
engine::Bitmap Finish(PixelCanvas& canvas, const Layout& l) {
    engine::Bitmap b = canvas.Take();
    b.outset = l.outset;
    // The radius is rounded up and one more pixel added, so the corner's blended edge stays within
    // the border. A radius of 16 gives 17.
    const int r = static_cast<int>(std::ceil(l.radius)) + 1;
    b.border = {l.outset.left + r + l.reach.left, l.outset.top + r + l.reach.top,
                l.outset.right + r + l.reach.right,
                l.outset.bottom + r + static_cast<int>(std::ceil(l.lip)) + l.reach.bottom};
    return b;
}

// The picture holds the rectangle (w × h) with room for the outsets; the
// middle rows and columns (between the borders) are uniform so they stretch.
// The three button pictures share one layout, so that a press swaps
// pictures of the same shape.
Layout ButtonLayout() {
    // With whole radius and lip the borders take 2r + 2 columns and 2r + lip + 9 rows, so the 2r +
    // 6 by 2r + lip + 13 rectangle keeps 4 columns and 4 rows to stretch. A larger reach needs a
    // larger rectangle.
    const int r = static_cast<int>(kKitButtonRadius);
    const int lip = static_cast<int>(kKitButtonLip);
    const PixelInsets reach{0, 7, 0, 0};  // the pushed face starts 6 rows lower
    return {{3, 1, 3, 8}, kKitButtonRadius, kKitButtonLip, 2 * r + 6, 2 * r + lip + 6 + reach.top,
            reach};
}

engine::Bitmap ButtonPicture(KitPicture kind) {
    const Layout l = ButtonLayout();
    PixelCanvas canvas(l.w + l.outset.left + l.outset.right, l.h + l.outset.top + l.outset.bottom);
    const Vec2 min{static_cast<float>(l.outset.left), static_cast<float>(l.outset.top)};
    const Vec2 max{min.x + l.w, min.y + l.h};
    const float r = l.radius;
    switch (kind) {
        case KitPicture::ButtonPressed: {
            // Pushed down: the face sits on a thin lip, the shadow is close.
            const float drop = l.lip - 2;
            // The face drops by the lip less the 2 rows that still show, and the shadow starts one
            // row below that. Both offsets have to stay within the top reach in ButtonLayout, or
            // the lowered corners would fall into the stretched rows.
            SoftShadow(canvas, {min.x, min.y + drop + 1}, {max.x, max.y + 1}, r, 3, 0.22f);
            canvas.RoundRect({min.x, min.y + drop}, max, r, Rgb(178, 178, 178));
            canvas.RoundRect({min.x, min.y + drop}, {max.x, max.y - 2}, r, Rgb(226, 226, 226));
            break;
        }
        case KitPicture::ButtonDisabled:
            // Plate and face both start 2 rows down, and the face stops 2 rows short of the
            // bottom, which leaves a thin lip.
            canvas.RoundRect({min.x, min.y + 2}, max, r, Rgb(222, 222, 222));
            canvas.RoundRect({min.x, min.y + 2}, {max.x, max.y - 2}, r, Rgb(242, 242, 242));
            break;
        default: {
            // This branch paints the raised button. The order matters: shadow, then the
            // full-height plate, then the face, which is shorter by the lip and so leaves the
            // plate showing below it.
            SoftShadow(canvas, {min.x, min.y + 4}, {max.x, max.y + 3}, r, 6, 0.26f);
            canvas.RoundRect(min, max, r, Rgb(176, 176, 176));
            const Vec2 faceMax{max.x, max.y - l.lip};
            // The gloss lives in the top corner rows only, so the face's middle stretches.
            canvas.Shape(
                min, faceMax, [&](Vec2 p) { return RoundRectDistance(p, min, faceMax, r); },
                [&](Vec2 p) {
                    // The blend reaches its end colour r rows below the top and the clamp holds it
                    // there, so the rows beneath are all the same grey.
                    const float t = std::clamp((p.y - min.y) / r, 0.0f, 1.0f);
                    return engine::Lerp(Color::White(), Rgb(240, 240, 240), t);
                });
            // A thin light line along the top edge.
            canvas.Shape(
                min, {faceMax.x, min.y + r},
                [&](Vec2 p) {
                    // The larger of one distance and the negated other keeps what is in the first
                    // shape but not in the second. The second is the face moved in by 2 at the
                    // sides and 3 at the top, so a thin rim remains; the box cuts it off below the
                    // corner rows.
                    return std::max(RoundRectDistance(p, min, faceMax, r),
                                    -RoundRectDistance(p, {min.x + 2, min.y + 3},
                                                       {faceMax.x - 2, faceMax.y}, r - 2));
                },
                [](Vec2) { return Rgb(255, 255, 255, 200); });
            break;
        }
    }
    return Finish(canvas, l);
}

engine::Bitmap CardPicture() {
    const int r = static_cast<int>(kKitCardRadius);
    // The shadow sits 2 in at the sides and 8 lower: its corners end further in.
    const PixelInsets reach{2, 8, 2, 0};
    // The extra 4 columns and 8 rows match the reach on both axes, so with a whole radius 4
    // columns and 4 rows are left between the borders.
    const Layout l{{14, 8, 14, 22}, kKitCardRadius, 0, 2 * r + 6 + 4, 2 * r + 6 + 8, reach};
    PixelCanvas canvas(l.w + l.outset.left + l.outset.right, l.h + l.outset.top + l.outset.bottom);
    const Vec2 min{static_cast<float>(l.outset.left), static_cast<float>(l.outset.top)};
    const Vec2 max{min.x + l.w, min.y + l.h};
    // With a blur of 14 the shadow spreads 12 past the sides, 6 above and 20 below, inside the
    // outsets of 14, 8 and 22. A wider blur or lower shadow needs larger outsets, or the picture's
    // edge cuts it.
    SoftShadow(canvas, {min.x + 2, min.y + 8}, {max.x - 2, max.y + 6}, l.radius, 14, 0.22f);
    // A faint rim keeps a white card apart from a light background.
    canvas.RoundRect(min, max, l.radius, Rgb(226, 226, 226));
    // The radius shrinks by the same 1.5 as the sides, which keeps the rim equally wide round the
    // corners.
    canvas.RoundRect({min.x + 1.5f, min.y + 1.5f}, {max.x - 1.5f, max.y - 1.5f}, l.radius - 1.5f,
                     Color::White());
    return Finish(canvas, l);
}

engine::Bitmap ChipPicture() {
    const int r = static_cast<int>(kKitChipRadius);
    // There is no outset, so the plate touches the picture's edges. The borders take r + 1 on each
    // side and leave 2 uniform rows and columns.
    const Layout l{{0, 0, 0, 0}, kKitChipRadius, 0, 2 * r + 4, 2 * r + 4};
    PixelCanvas canvas(l.w, l.h);
    canvas.RoundRect({0, 0}, {static_cast<float>(l.w), static_cast<float>(l.h)}, l.radius,
                     Color::White());
    return Finish(canvas, l);
}

engine::Bitmap OutlinePicture() {
    // The ring's inner corner radius comes out as the button's radius plus the gap, so the gap
    // stays even round the button's corners.
    const float r = kKitButtonRadius + kKitOutlineGap + kKitOutlineWidth;
    const int ri = static_cast<int>(std::ceil(r));
    const Layout l{{0, 0, 0, 0}, r, 0, 2 * ri + 4, 2 * ri + 4};
    PixelCanvas canvas(l.w, l.h);
    const Vec2 max{static_cast<float>(l.w), static_cast<float>(l.h)};
    canvas.Shape(
        {0, 0}, max,
        [&](Vec2 p) {
            const float outer = RoundRectDistance(p, {0, 0}, max, r);
            const float inner = RoundRectDistance(
                p, {kKitOutlineWidth, kKitOutlineWidth},
                {max.x - kKitOutlineWidth, max.y - kKitOutlineWidth}, r - kKitOutlineWidth);
            // Inside the outer shape and outside the inner one: this leaves a band of the
            // outline's width and a clear middle.
            return std::max(outer, -inner);
        },
        [](Vec2) { return Color::White(); });
    return Finish(canvas, l);
}

engine::Bitmap DiscPicture(KitPicture kind) {
    constexpr int n = 128;
    PixelCanvas canvas(n, n);
    constexpr float r = 56;
    // The centre is 4 above the middle to leave room below: the lowest shadow ends at 60 + 10 + 56
    // = 126 of 128 rows.
    constexpr Vec2 c{64, 60};
    // The lip's circle is 6 below the centre in all three looks, so the button stays in place when
    // they are swapped. The face alone moves: 4 lower when pressed or disabled, which leaves 2 of
    // the lip.
    switch (kind) {
        case KitPicture::DiscPressed:
            canvas.Circle({c.x, c.y + 7}, r, Rgb(0, 0, 0, 50));
            canvas.Circle({c.x, c.y + 6}, r, Rgb(178, 178, 178));
            canvas.Circle({c.x, c.y + 4}, r, Rgb(226, 226, 226));
            break;
        case KitPicture::DiscDisabled:
            canvas.Circle({c.x, c.y + 6}, r, Rgb(222, 222, 222));
            canvas.Circle({c.x, c.y + 4}, r, Rgb(242, 242, 242));
            break;
        default:
            canvas.Circle({c.x, c.y + 10}, r, Rgb(0, 0, 0, 56));
            canvas.Circle({c.x, c.y + 6}, r, Rgb(176, 176, 176));
            canvas.Shape(
                {c.x - r, c.y - r}, {c.x + r, c.y + r},
                [&](Vec2 p) { return (p - c).Length() - r; },
                [&](Vec2 p) {
                    // The gradient ends at the disc's centre: row 4 is white, row 32 is halfway,
                    // and from row 60 down the grey is constant.
                    const float t = std::clamp((p.y - (c.y - r)) / r, 0.0f, 1.0f);
                    return engine::Lerp(Color::White(), Rgb(240, 240, 240), t);
                });
            break;
    }
    return canvas.Take();
}

// Glyphs are drawn in a 96-unit design space with round-ended strokes.
struct GlyphPen {
    PixelCanvas& c;
    float k;
    Vec2 P(float x, float y) const { return {x * k, y * k}; }
    // Takes design units and scales them itself. Calls made directly on c need P for points and a
    // factor k for lengths.
    void Stroke(Vec2 a, Vec2 b, float w = 9) const { c.Line(P(a.x, a.y), P(b.x, b.y), w * k, ink); }
    Color ink = Color::White();
};

void DrawGlyph(const std::string& name, const GlyphPen& g) {
    PixelCanvas& c = g.c;
    const Color ink = g.ink;
    if (name == "left" || name == "right") {
        // The sign mirrors the chevron about x = 48: left has its tip at 36 and its open ends at
        // 58, right has them at 60 and 38.
        const float s = name == "left" ? 1.0f : -1.0f;
        g.Stroke({48 + 10 * s, 26}, {48 - 12 * s, 48}, 11);
        g.Stroke({48 - 12 * s, 48}, {48 + 10 * s, 70}, 11);
    } else if (name == "play") {
        c.Polygon({g.P(34, 24), g.P(74, 48), g.P(34, 72)}, ink);
    } else if (name == "trophy") {
        c.Polygon({g.P(28, 20), g.P(68, 20), g.P(64, 46), g.P(48, 58), g.P(32, 46)}, ink);
        // Angles run clockwise from up, so 180 to 360 is the left half of the circle and 0 to 180
        // the right half: one handle each side.
        c.Arc(g.P(28, 32), 10 * g.k, 6 * g.k, 180, 360, ink);
        c.Arc(g.P(68, 32), 10 * g.k, 6 * g.k, 0, 180, ink);
        c.RoundRect(g.P(44, 56), g.P(52, 68), 1 * g.k, ink);
        c.RoundRect(g.P(32, 68), g.P(64, 78), 3 * g.k, ink);
    } else if (name == "gear") {
        const Vec2 centre = g.P(48, 48);
        for (int i = 0; i < 8; ++i) {
            const float a = i * kPi / 4;
            const Vec2 d{std::sin(a), -std::cos(a)};
            // Teeth run outward from 22, and the ring, which covers 14 to 26, overlaps their
            // roots. Their round ends reach in to 16.5, so the hole of radius 14 stays open.
            c.Line(centre + d * (22 * g.k), centre + d * (33 * g.k), 11 * g.k, ink);
        }
        c.Ring(centre, 20 * g.k, 12 * g.k, ink);
    } else if (name == "star") {
        c.Star(g.P(48, 50), 34 * g.k, 15 * g.k, 5, ink);
    } else if (name == "grid") {
        for (int i = 0; i < 4; ++i) {
            // The remainder gives the column and the quotient the row: i = 2 is the lower left
            // tile at (22, 52). Tiles of 22 at steps of 30 leave gaps of 8.
            const float x = 22 + (i % 2) * 30, y = 22 + (i / 2) * 30;
            c.RoundRect(g.P(x, y), g.P(x + 22, y + 22), 5 * g.k, ink);
        }
    } else if (name == "home") {
        c.Polygon({g.P(48, 18), g.P(80, 46), g.P(16, 46)}, ink);
        c.RoundRect(g.P(26, 44), g.P(70, 78), 3 * g.k, ink);
    } else if (name == "restart") {
        // The sweep leaves 80 degrees open, from 340 round to 60, and the arrowhead sits in that
        // gap pointing clockwise.
        c.Arc(g.P(48, 50), 24 * g.k, 9 * g.k, 60, 340, ink);
        c.Triangle(g.P(48, 14), g.P(48, 40), g.P(66, 27), ink);
    } else if (name == "close") {
        g.Stroke({28, 28}, {68, 68}, 11);
        g.Stroke({68, 28}, {28, 68}, 11);
    } else if (name == "check") {
        g.Stroke({24, 50}, {42, 68}, 11);
        g.Stroke({42, 68}, {72, 30}, 11);
    }
}

}  // namespace

engine::Bitmap KitPictureOf(KitPicture picture) {
    switch (picture) {
        case KitPicture::Button:
        case KitPicture::ButtonPressed:
        case KitPicture::ButtonDisabled:
            return ButtonPicture(picture);
        case KitPicture::Card:
            return CardPicture();
        case KitPicture::Chip:
            return ChipPicture();
        case KitPicture::Disc:
        case KitPicture::DiscPressed:
        case KitPicture::DiscDisabled:
            return DiscPicture(picture);
        case KitPicture::Outline:
            return OutlinePicture();
    }
    return ChipPicture();
}

const std::vector<std::string>& GlyphNames() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names{"left",    "right", "play", "trophy",
                                                "gear",    "star",  "grid", "home",
                                                "restart", "close", "check"};
    return names;
}

engine::Bitmap GlyphPicture(const std::string& name, int size) {
    PixelCanvas canvas(size, size);
    // Without this check an unknown name would match no branch of DrawGlyph and give a blank
    // square instead of an empty bitmap.
    if (std::find(GlyphNames().begin(), GlyphNames().end(), name) == GlyphNames().end()) {
        return engine::Bitmap{};
    }
    DrawGlyph(name, GlyphPen{canvas, size / 96.0f});
    return canvas.Take();
}

}  // namespace desktop::art
