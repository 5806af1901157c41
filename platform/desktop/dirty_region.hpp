#pragma once
// Which part of the picture a paint list changes against the one painted
// before it, so that a renderer that keeps its pixels between frames paints
// only that part again (a pulsing button repaints the button, not the screen).
#include <cstdint>
#include <cstddef>
#include <optional>
#include <vector>

namespace desktop {

// A pixel rectangle, x1/y1 exclusive; empty when it has no area.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

// The smallest box holding both (an empty box adds nothing).
PixelBox Union(const PixelBox& a, const PixelBox& b);
PixelBox Intersect(const PixelBox& a, const PixelBox& b);
inline bool Overlap(const PixelBox& a, const PixelBox& b) { return !Intersect(a, b).empty(); }
inline bool Holds(const PixelBox& outer, const PixelBox& inner) {
    return inner.empty() || Intersect(outer, inner) == inner;
}

// One painted item: the fingerprint of its look and the pixels it covers;
// cut: it may be painted in part (a plain fill). A scaled or turned picture
// is sampled differently when cut, so one that overlaps the box painted
// again is painted whole, and the box grows to hold it.
struct PaintedItem {
    std::uint64_t digest = 0;
    PixelBox box;
    bool cut = false;
};

class DirtyRegion {
  public:
    // Above this share of the whole picture a full paint costs no more
    // (painting in part costs little more than the pixels it covers).
    static constexpr double kFullShare = 0.85;

    // Takes the list about to be painted (in paint order). Returns the box
    // that must be painted again: empty when nothing changed, nullopt when
    // the whole picture must be painted (first paint, or most of it changed).
    // Items that changed, came or went count with their old and new boxes;
    // the lists are matched from both ends, so an item added or removed in
    // one place leaves the rest matched.
    std::optional<PixelBox> Next(std::vector<PaintedItem> items, const PixelBox& whole);
    // The items (by index) the box last grew to hold whole (cut, they would
    // have been sampled anew), also when it then became a full paint.
    const std::vector<std::size_t>& grownInto() const { return grownInto_; }
    // The next paint is a full one (the target lost its pixels).
    void Forget() { last_.reset(); }

  private:
    std::optional<std::vector<PaintedItem>> last_;
    PixelBox whole_;
    std::vector<std::size_t> grownInto_;
};

}  // namespace desktop
