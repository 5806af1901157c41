#pragma once
// The engine's scene flattened into the order it is painted: per camera a
// clear and its world sprites, texts and particles (back to front), then the
// screen canvases. Positions are output pixels of the game's viewport
// (origin top-left, y down), so the list can be painted by any renderer and
// compared with the previous frame's to skip unchanged frames.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/scene_index.hpp"
#include "platform/engine/math.hpp"
#include "platform/ui/image.hpp"

namespace engine {
class Engine;
}

namespace desktop {

enum class DrawKind { Clear, Quad, Text };

// The soft round dot used for particles (not a game resource).
inline constexpr const char* kParticleDot = "@particle";

struct DrawItem {
    DrawKind kind = DrawKind::Quad;
    // Quad: picture by resource path; empty paints a plain rectangle.
    std::string sprite;
    // Text: UTF-8 text.
    std::string text;
    // Centre and size in pixels; angle in degrees clockwise on screen.
    engine::Vec2 center{};
    engine::Vec2 size{};
    float angle = 0.0f;
    bool flipX = false;
    bool flipY = false;
    engine::Color tint = engine::Color::White();
    // Partial pictures (progress bars, wipes).
    bool filled = false;
    engine::FillMethod fillMethod = engine::FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool preserveAspect = false;
    // Sliced pictures: output pixels per picture pixel of the fixed corners.
    bool sliced = false;
    float sliceScale = 1.0f;
    // Text: glyph size in pixels, alignment inside the box (0 start, 1 middle,
    // 2 end; vertical 0 is the top), wrap width in glyph pixels (0: no wrap)
    // and the scale the rendered block is drawn at.
    int fontPx = 0;
    bool bold = false;
    int hAlign = 1;
    int vAlign = 1;
    float lineSpacing = 1.0f;
    int wrapWidth = 0;
    engine::Vec2 textScale{1.0f, 1.0f};
    // Painted only inside this rectangle (pixels, clipMin top-left) when clipped.
    bool clipped = false;
    engine::Vec2 clipMin{};
    engine::Vec2 clipMax{};
};

// Builds paint lists frame after frame, reusing what it learnt about the
// component types and its buffers.
class DrawListBuilder {
  public:
    // The paint list of the current frame for a viewport of the engine's screen size.
    const std::vector<DrawItem>& Build(engine::Engine& engine);
    // What the last Build found (audio sources included).
    const SceneIndex& index() const { return index_; }

  private:
    ComponentKinds kinds_;
    SceneIndex index_;
    std::vector<DrawItem> items_;
};

// One paint list, for screenshots and tests.
std::vector<DrawItem> BuildDrawList(engine::Engine& engine);

// A fingerprint of one item's look; equal items give equal digests.
std::uint64_t ItemDigest(const DrawItem& item);
// A fingerprint of a paint list; equal lists give equal digests.
std::uint64_t Digest(const std::vector<DrawItem>& items);

}  // namespace desktop
