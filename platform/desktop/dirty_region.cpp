/*
 * Finds the box of the picture to paint again by comparing the new paint list with the one kept
 * from the previous call. Items equal in digest and box are matched from both ends, the boxes of
 * the rest are joined, and the result grows over items that may not be cut before it is clipped to
 * the picture. Each call to Next replaces the kept list and picture box.
 */
#include "platform/desktop/dirty_region.hpp"

#include <algorithm>

namespace desktop {

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
    const PixelBox r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                     std::min(a.y1, b.y1)};
    return r.empty() ? PixelBox{} : r;
}

std::optional<PixelBox> DirtyRegion::Next(std::vector<PaintedItem> items, const PixelBox& whole) {
    grownInto_.clear();
    std::optional<std::vector<PaintedItem>> last = std::move(last_);
    last_ = std::move(items);
    const bool sameWhole = whole == whole_;
    whole_ = whole;
    if (!last || !sameWhole) return std::nullopt;
    const std::vector<PaintedItem>& before = *last;
    const std::vector<PaintedItem>& now = *last_;
    const auto same = [](const PaintedItem& a, const PaintedItem& b) {
        return a.digest == b.digest && a.box == b.box;
    };
    // Matched from the front, then from the back over what is left.
    const std::size_t n = before.size(), m = now.size(), shorter = std::min(n, m);
    std::size_t front = 0;
    while (front < shorter && same(before[front], now[front])) ++front;
    // The bound on front + back keeps an item from being matched twice: with A A before and A A A
    // now, front takes 2 and back stays 0, which leaves one added item.
    std::size_t back = 0;
    while (front + back < shorter && same(before[n - 1 - back], now[m - 1 - back])) ++back;
    PixelBox dirty;
    if (n == m) {  // changed in place: only the items that differ
        for (std::size_t i = front; i < n - back; ++i) {
            if (!same(before[i], now[i])) dirty = Union(dirty, Union(before[i].box, now[i].box));
        }
    } else {  // added or removed: everything between the matched ends
        for (std::size_t i = front; i < n - back; ++i) dirty = Union(dirty, before[i].box);
        for (std::size_t i = front; i < m - back; ++i) dirty = Union(dirty, now[i].box);
    }
    // Pictures the box cuts are taken in whole, until none is cut.
    for (bool grown = !dirty.empty(); grown;) {
        // Growing can cut an item already passed, so the list is gone through again.
        grown = false;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const PaintedItem& item = now[i];
            if (item.cut || !Overlap(item.box, dirty) || Holds(dirty, item.box)) continue;
            dirty = Union(dirty, item.box);
            grownInto_.push_back(i);
            grown = true;
        }
    }
    // Clipping waits until the growth is done: an item reaching past the picture would not fit a
    // clipped box, and the loop would not end.
    dirty = Intersect(dirty, whole);
    if (dirty.area() > kFullShare * static_cast<double>(whole.area())) return std::nullopt;
    return dirty;
}

}  // namespace desktop
