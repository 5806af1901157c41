/*
 * Paints antialiased shapes and text into an RGBA bitmap whose colours are not multiplied by
 * alpha. Shape methods describe themselves by a bounding box, a colour function and a signed
 * distance, negative inside; Shape turns the distance at each pixel centre into coverage and Blend
 * mixes the paint in. Text takes its coverage from an SDL surface and goes to Blend directly.
 * Paint lands at once, so the order of calls is the stacking order.
 */
#include "platform/desktop/art/pixel_canvas.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/fonts.hpp"
#include "platform/desktop/text_layout.hpp"

namespace desktop::art {

namespace {
using engine::kPi;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

Color Shade(Color c, float amount) {
    // The sign picks the target and the size says how far to go: a channel of 0.5 becomes 0.6 with
    // 0.2 and 0.375 with -0.25. Alpha is kept.
    const Color target = amount >= 0 ? Color::White() : Color::Black();
    const float t = std::clamp(std::fabs(amount), 0.0f, 1.0f);
    return {engine::Lerp(c.r, target.r, t), engine::Lerp(c.g, target.g, t),
            engine::Lerp(c.b, target.b, t), c.a};
}

// Replaces the alpha rather than scaling it, so a colour that was already translucent loses its
// old value.
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

float RoundRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius) {
    const Vec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    // Half the size of the inner box that is left once the radius is taken off each side. The
    // radius must not exceed half the shorter side, or this turns negative and the outline no
    // longer fits the rectangle.
    const Vec2 half{(max.x - min.x) * 0.5f - radius, (max.y - min.y) * 0.5f - radius};
    const float qx = std::fabs(p.x - c.x) - half.x, qy = std::fabs(p.y - c.y) - half.y;
    const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) +
                                    std::max(qy, 0.0f) * std::max(qy, 0.0f));
    // For a 20 by 20 box at the origin with radius 4, the point (22, 10) has qx = 6 and qy = -6,
    // so the result is 6 + 0 - 4 = 2 pixels outside. Inside the inner box the second term supplies
    // the negative depth.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // h is the nearest place along the segment, 0 at a and 1 at b; clamping it gives lines their
    // round ends. When both ends coincide, h stays 0, which avoids dividing by zero.
    const float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Length();
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& points) {
    float best = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, so the edge that closes the outline is included.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        best = std::min(best, SegmentDistance(p, a, b));
        // Counts the edges crossed by a ray going right from p; an odd count means inside. The
        // first test passes only if the ends lie on different sides of p.y, so the division after
        // it cannot meet b.y == a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

PixelCanvas::PixelCanvas(int width, int height, Color matte) {
    // Sizes below 1 become 1, so the buffer holds at least one pixel.
    bitmap_.width = std::max(1, width);
    bitmap_.height = std::max(1, height);
    bitmap_.rgba.resize(static_cast<std::size_t>(bitmap_.width) * bitmap_.height * 4);
    // Unpainted pixels have alpha 0 but still carry the matte's colour. Filtering that averages
    // colours across a shape's edge then picks up the matte instead of black.
    const std::uint8_t r = static_cast<std::uint8_t>(matte.r * 255),
                       g = static_cast<std::uint8_t>(matte.g * 255),
                       b = static_cast<std::uint8_t>(matte.b * 255);
    for (std::size_t i = 0; i < bitmap_.rgba.size(); i += 4) {
        bitmap_.rgba[i] = r;
        bitmap_.rgba[i + 1] = g;
        bitmap_.rgba[i + 2] = b;
        bitmap_.rgba[i + 3] = 0;
    }
}

void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    // Shape already clips its box, but text can hang over the edge, and this test keeps such
    // pixels from writing outside the buffer.
    if (x < 0 || y < 0 || x >= bitmap_.width || y >= bitmap_.height) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    std::uint8_t* px = &bitmap_.rgba[(static_cast<std::size_t>(y) * bitmap_.width + x) * 4];
    // The common cases first: painting over nothing, opaque paint, opaque ground.
    if (px[3] == 0 || a >= 1.0f) {
        // Over an empty pixel the paint's colour is stored undiluted and alpha alone carries the
        // coverage: half-covered white becomes 255, 255, 255, 128. Mixing in the hidden matte
        // would tint the edges.
        px[0] = byte(c.r);
        px[1] = byte(c.g);
        px[2] = byte(c.b);
        px[3] = std::max(px[3], byte(a));
        if (a >= 1.0f) px[3] = 255;
        return;
    }
    if (px[3] == 255) {
        // The ground is opaque and stays so; the colour is a plain weighted mix and alpha needs no
        // write.
        px[0] = byte(c.r * a + px[0] / 255.0f * (1.0f - a));
        px[1] = byte(c.g * a + px[1] / 255.0f * (1.0f - a));
        px[2] = byte(c.b * a + px[2] / 255.0f * (1.0f - a));
        return;
    }
    const float da = px[3] / 255.0f;
    const float oa = a + da * (1.0f - a);
    const auto mix = [&](float s, std::uint8_t d) {
        // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
        // combined alpha. White at 0.5 over black of stored alpha 128 gives 0.5 / 0.75, stored as
        // 170. The divisor is above 0 because a is.
        return byte((s * a + (d / 255.0f) * da * (1.0f - a)) / oa);
    };
    px[0] = mix(c.r, px[0]);
    px[1] = mix(c.g, px[1]);
    px[2] = mix(c.b, px[2]);
    px[3] = byte(oa);
}

void PixelCanvas::Shape(Vec2 min, Vec2 max, const std::function<float(Vec2)>& distance,
                        const std::function<Color(Vec2)>& colour) {
    // The box grows by a pixel, since the soft edge reaches half a pixel past the outline, and is
    // then clipped to the canvas. Nothing beyond it is painted, whatever the distance function
    // says.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(bitmap_.width - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(bitmap_.height - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // A centre on the outline gets half coverage; half a pixel inside gives 1 and half a
            // pixel outside gives 0. Distances must therefore be in pixels.
            const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, colour(p), coverage);
        }
    }
}

void PixelCanvas::RoundRect(Vec2 min, Vec2 max, float radius, Color colour) {
    Shape(
        min, max, [=](Vec2 p) { return RoundRectDistance(p, min, max, radius); },
        [=](Vec2) { return colour; });
}

void PixelCanvas::RoundRectGradient(Vec2 min, Vec2 max, float radius, Color top, Color bottom) {
    // The minimum of 1 keeps a flat or inverted box from dividing by zero below.
    const float h = std::max(1.0f, max.y - min.y);
    Shape(
        min, max, [=](Vec2 p) { return RoundRectDistance(p, min, max, radius); },
        [=](Vec2 p) {
            return engine::Lerp(top, bottom, std::clamp((p.y - min.y) / h, 0.0f, 1.0f));
        });
}

void PixelCanvas::Circle(Vec2 centre, float radius, Color colour) {
    const Vec2 r{radius, radius};
    Shape(
        centre - r, centre + r, [=](Vec2 p) { return (p - centre).Length() - radius; },
        [=](Vec2) { return colour; });
}

void PixelCanvas::Ring(Vec2 centre, float radius, float thickness, Color colour) {
    const Vec2 r{radius + thickness, radius + thickness};
    // The radius is the middle of the band: radius 11 with thickness 7 covers 7.5 to 14.5.
    Shape(
        centre - r, centre + r,
        [=](Vec2 p) { return std::fabs((p - centre).Length() - radius) - thickness * 0.5f; },
        [=](Vec2) { return colour; });
}

void PixelCanvas::Arc(Vec2 centre, float radius, float thickness, float fromDeg, float toDeg,
                      Color colour) {
    // Angles are clockwise from up, and toDeg must not be below fromDeg: a sweep across the top is
    // written with an end above 360.
    const float from = fromDeg * kPi / 180.0f, to = toDeg * kPi / 180.0f;
    const auto at = [&](float a) {
        return Vec2{centre.x + std::sin(a) * radius, centre.y - std::cos(a) * radius};
    };
    const Vec2 ea = at(from), eb = at(to);
    const Vec2 r{radius + thickness, radius + thickness};
    Shape(
        centre - r, centre + r,
        [=](Vec2 p) {
            const Vec2 d = p - centre;
            // The result lies between -180 and 180 degrees, and the loops move it into the turn
            // that begins at from. For a sweep of 205 to 330, a pixel straight left reads -90,
            // becomes 270 and counts as inside.
            float ang = std::atan2(d.x, -d.y);  // clockwise from up
            while (ang < from) ang += 2 * kPi;
            while (ang > from + 2 * kPi) ang -= 2 * kPi;
            if (ang <= to) return std::fabs(d.Length() - radius) - thickness * 0.5f;
            // Outside the sweep: distance to the nearer rounded end.
            return std::min((p - ea).Length(), (p - eb).Length()) - thickness * 0.5f;
        },
        [=](Vec2) { return colour; });
}

void PixelCanvas::Line(Vec2 a, Vec2 b, float thickness, Color colour) {
    const float t = thickness * 0.5f;
    const Vec2 min{std::min(a.x, b.x) - t, std::min(a.y, b.y) - t};
    const Vec2 max{std::max(a.x, b.x) + t, std::max(a.y, b.y) + t};
    Shape(
        min, max, [=](Vec2 p) { return SegmentDistance(p, a, b) - t; },
        [=](Vec2) { return colour; });
}

void PixelCanvas::Triangle(Vec2 a, Vec2 b, Vec2 c, Color colour) {
    // Make the winding consistent so that "inside" is negative for every edge.
    if (Cross(b - a, c - a) < 0) std::swap(b, c);
    const Vec2 min{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
    const Vec2 max{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
    const auto edge = [](Vec2 p, Vec2 u, Vec2 v) {
        // Gives the signed distance to the endless line through u and v. The winding set above
        // makes the triangle's side negative; an edge of no length yields 0.
        const Vec2 e = v - u;
        const float len = e.Length();
        return len > 0 ? -Cross(e, p - u) / len : 0.0f;
    };
    Shape(
        min, max,
        [=](Vec2 p) {
            // A point is inside when it is on the inner side of all three edges, so the largest
            // value decides.
            return std::max({edge(p, a, b), edge(p, b, c), edge(p, c, a)});
        },
        [=](Vec2) { return colour; });
}

void PixelCanvas::Polygon(const std::vector<Vec2>& points, Color colour) {
    if (points.size() < 3) return;
    Vec2 min = points[0], max = points[0];
    for (const Vec2& q : points) {
        min = {std::min(min.x, q.x), std::min(min.y, q.y)};
        max = {std::max(max.x, q.x), std::max(max.y, q.y)};
    }
    // Capturing points by reference works because Shape makes its calls before it returns.
    Shape(
        min, max, [&points](Vec2 p) { return PolygonDistance(p, points); },
        [=](Vec2) { return colour; });
}

void PixelCanvas::Star(Vec2 centre, float outer, float inner, int points, Color colour,
                       float rotationDeg) {
    // Fewer than three points are raised to three, which also keeps the step's divisor above zero.
    points = std::max(3, points);
    const float step = kPi / points;
    const float rot = rotationDeg * kPi / 180.0f;
    const auto at = [&](int k) {
        // Even corners are tips and odd ones notches. Five points give ten corners 36 degrees
        // apart, with the first tip straight up when the rotation is 0.
        const float r = k % 2 == 0 ? outer : inner;
        const float a = rot + k * step;
        return Vec2{centre.x + std::sin(a) * r, centre.y - std::cos(a) * r};
    };
    std::vector<Vec2> outline;
    for (int k = 0; k < points * 2; ++k) outline.push_back(at(k));
    Polygon(outline, colour);
}

int PixelCanvas::Text(Fonts& fonts, const std::string& text, int px, bool bold, Color colour,
                      Vec2 centre, int wrapWidth, int hAlign, float lineSpacing) {
    return DrawText(fonts, text, px, bold, colour, centre, false, wrapWidth, hAlign, lineSpacing);
}

int PixelCanvas::TextTop(Fonts& fonts, const std::string& text, int px, bool bold, Color colour,
                         Vec2 topCentre, int wrapWidth, int hAlign, float lineSpacing) {
    return DrawText(fonts, text, px, bold, colour, topCentre, true, wrapWidth, hAlign, lineSpacing);
}

int PixelCanvas::DrawText(Fonts& fonts, const std::string& text, int px, bool bold, Color colour,
                          Vec2 anchor, bool anchorIsTop, int wrapWidth, int hAlign,
                          float lineSpacing) {
    SurfacePtr block =
        RenderTextBlock(fonts, text, TextBlockStyle{px, bold, hAlign, lineSpacing, wrapWidth});
    // With no text block or no converted surface, nothing is painted and the height returned is 0.
    if (!block) return 0;
    // The loop below reads each pixel as one 32-bit value with alpha in the top byte, so the
    // surface must have this format.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(block.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return 0;
    // The anchor is the block's horizontal centre whatever hAlign is, as that goes to the text
    // block alone. Rounding to whole pixels maps each surface pixel onto one canvas pixel.
    const int ox = static_cast<int>(std::lround(anchor.x - argb->w * 0.5f));
    const int oy =
        static_cast<int>(std::lround(anchorIsTop ? anchor.y : anchor.y - argb->h * 0.5f));
    SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found through a byte
        // pointer before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // The surface supplies alpha alone; the paint's colour, with its own alpha, comes from
            // the argument.
            const float a = static_cast<float>((row[x] >> 24) & 0xFF) / 255.0f;
            if (a > 0) Blend(ox + x, oy + y, colour, a);
        }
    }
    SDL_UnlockSurface(argb.get());
    return argb->h;
}

}  // namespace desktop::art
