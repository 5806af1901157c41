#pragma once
// A small painter for generated pictures: anti-aliased shapes (by signed
// distance), gradients and text, composited over straight-alpha RGBA pixels.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/resources.hpp"

namespace desktop {
class Fonts;
}

namespace desktop::art {

using engine::Color;
using engine::Vec2;

// Colour from 0..255 channels.
constexpr Color Rgb(int r, int g, int b, int a = 255) { return Color::Bytes(r, g, b, a); }
// Mixes towards white (amount > 0) or black (amount < 0).
Color Shade(Color c, float amount);
Color WithAlpha(Color c, float a);

class PixelCanvas {
  public:
    // A transparent canvas; matte is the colour its transparent pixels carry,
    // so that filtered edges blend towards the shape's colour, not black.
    PixelCanvas(int width, int height, Color matte = Color::White());

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }

    // Paints colour(x, y) with the coverage given by the signed distance
    // (negative inside) of every pixel centre within the box.
    void Shape(Vec2 min, Vec2 max, const std::function<float(Vec2)>& distance,
               const std::function<Color(Vec2)>& colour);

    void RoundRect(Vec2 min, Vec2 max, float radius, Color colour);
    // Rounded rectangle with a top-to-bottom gradient.
    void RoundRectGradient(Vec2 min, Vec2 max, float radius, Color top, Color bottom);
    void Circle(Vec2 centre, float radius, Color colour);
    void Ring(Vec2 centre, float radius, float thickness, Color colour);
    // Part of a ring between two angles (degrees, clockwise from up).
    void Arc(Vec2 centre, float radius, float thickness, float fromDeg, float toDeg, Color colour);
    // A line with round ends.
    void Line(Vec2 a, Vec2 b, float thickness, Color colour);
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color colour);
    // Any simple polygon (even-odd inside test).
    void Polygon(const std::vector<Vec2>& points, Color colour);
    // A star with n points.
    void Star(Vec2 centre, float outer, float inner, int points, Color colour,
              float rotationDeg = 0);

    // Text centred on centre (wrapping at wrapWidth when > 0, lines aligned
    // by hAlign 0/1/2). Returns the block height in pixels (0: not drawn).
    int Text(Fonts& fonts, const std::string& text, int px, bool bold, Color colour, Vec2 centre,
             int wrapWidth = 0, int hAlign = 1, float lineSpacing = 1.0f);
    // Same, with the block's top edge at top.
    int TextTop(Fonts& fonts, const std::string& text, int px, bool bold, Color colour,
                Vec2 topCentre, int wrapWidth = 0, int hAlign = 1, float lineSpacing = 1.0f);

    // Composites one pixel.
    void Blend(int x, int y, Color c, float coverage);
    engine::Bitmap Take() { return std::move(bitmap_); }
    const engine::Bitmap& bitmap() const { return bitmap_; }

  private:
    int DrawText(Fonts& fonts, const std::string& text, int px, bool bold, Color colour,
                 Vec2 anchor, bool anchorIsTop, int wrapWidth, int hAlign, float lineSpacing);
    engine::Bitmap bitmap_;
};

// Signed distances used by the shapes above.
float RoundRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius);
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b);
float PolygonDistance(Vec2 p, const std::vector<Vec2>& points);

}  // namespace desktop::art
