/*
 * Carries the window's place from one run to the next and fits it to the screens present at start.
 * Saving writes the same keys that loading reads, and loading rejects an incomplete set or an
 * impossible size. Placement settles the size first, because the test for a reachable position
 * uses the final width.
 */
#include "platform/desktop/window_geometry.hpp"

#include <algorithm>

#include "platform/store/settings_store.hpp"

namespace desktop {

namespace {

// The part of the window's top that must be on a screen for it to be reached.
constexpr int kTitleStrip = 40;
constexpr int kMinVisibleWidth = 100;
// Sizes beyond this are damage, not windows.
constexpr int kMaxSide = 16384;

// Length shared by two spans, zero when they are apart: 0 to 100 and 60 to 200 share 40.
int Overlap(int a0, int a1, int b0, int b1) {
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

}  // namespace

std::optional<WindowGeometry> LoadWindowGeometry(const engine::SettingsStore& store) {
    // The maximised key is not required. Positions are not range-checked, since a screen left of
    // or above the main one has negative coordinates.
    for (const char* key : {kWindowXKey, kWindowYKey, kWindowWidthKey, kWindowHeightKey}) {
        if (!store.HasKey(key)) return std::nullopt;
    }
    WindowGeometry g;
    g.normal = {store.GetInt(kWindowXKey), store.GetInt(kWindowYKey), store.GetInt(kWindowWidthKey),
                store.GetInt(kWindowHeightKey)};
    g.maximized = store.GetInt(kWindowMaximizedKey) == 1;
    if (g.normal.w <= 0 || g.normal.h <= 0 || g.normal.w > kMaxSide || g.normal.h > kMaxSide) {
        return std::nullopt;
    }
    return g;
}

void SaveWindowGeometry(engine::SettingsStore& store, const WindowGeometry& geometry) {
    store.SetInt(kWindowXKey, geometry.normal.x);
    store.SetInt(kWindowYKey, geometry.normal.y);
    store.SetInt(kWindowWidthKey, geometry.normal.w);
    store.SetInt(kWindowHeightKey, geometry.normal.h);
    store.SetInt(kWindowMaximizedKey, geometry.maximized ? 1 : 0);
}

WindowPlacement PlaceWindow(const std::optional<WindowGeometry>& stored, int defaultW, int defaultH,
                            int minW, int minH, const std::vector<WindowRect>& screens) {
    WindowPlacement p;
    p.w = stored ? stored->normal.w : defaultW;
    p.h = stored ? stored->normal.h : defaultH;
    // The widest and the tallest screen may be different ones. With no screens listed, the upper
    // limit is skipped.
    int maxW = 0, maxH = 0;
    for (const WindowRect& s : screens) {
        maxW = std::max(maxW, s.w);
        maxH = std::max(maxH, s.h);
    }
    if (maxW > 0 && maxH > 0) {
        p.w = std::min(p.w, maxW);
        p.h = std::min(p.h, maxH);
    }
    // Applied last, so the minimum wins even over a smaller screen.
    p.w = std::max(p.w, minW);
    p.h = std::max(p.h, minH);
    if (!stored) return p;
    p.maximized = stored->maximized;
    const WindowRect& r = stored->normal;
    for (const WindowRect& s : screens) {
        // On a screen 1920 wide, a window at x 1800 shows 120 and keeps its place; at 1850 it
        // shows 70 and is centred, though still maximised if it was.
        const int across = Overlap(r.x, r.x + p.w, s.x, s.x + s.w);
        const bool topOnScreen = r.y >= s.y && r.y + kTitleStrip <= s.y + s.h;
        if (across >= std::min(kMinVisibleWidth, p.w) && topOnScreen) {
            p.x = r.x;
            p.y = r.y;
            break;
        }
    }
    return p;
}

}  // namespace desktop
