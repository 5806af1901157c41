/*
 * Centres a picture of fixed aspect in an output area and converts pointer positions into that
 * picture's own pixels, measured from a Viewport such as FitViewport returns.
 */
#include "platform/desktop/letterbox.hpp"

#include <algorithm>

namespace desktop {

Viewport FitViewport(int outputW, int outputH, int aspectW, int aspectH) {
    if (outputW <= 0 || outputH <= 0 || aspectW <= 0 || aspectH <= 0) return {};
    // Integer maths so that a window of exactly 9:16 gets no bars at all.
    int w = outputW;
    // Full width is tried first: 1920 x 1080 at 9:16 would need a height of 3413, so the height
    // becomes the limit, the width 607 and the left bar 656.
    int h = static_cast<int>(static_cast<long long>(outputW) * aspectH / aspectW);
    if (h > outputH) {
        h = outputH;
        w = static_cast<int>(static_cast<long long>(outputH) * aspectW / aspectH);
    }
    // Truncation can reach 0: an output of 2 x 1 gives a width of 9 / 16, which is raised to 1.
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {(outputW - w) / 2, (outputH - h) / 2, w, h};
}

engine::Vec2 WindowToScreen(engine::Vec2 windowPoint, engine::Vec2 windowSize,
                            engine::Vec2 outputSize, const Viewport& viewport) {
    const float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1.0f;
    const float px = windowPoint.x * sx - static_cast<float>(viewport.x);
    const float py = windowPoint.y * sy - static_cast<float>(viewport.y);
    // Flips y: the viewport's top edge maps to its height, the bottom edge to 0.
    return {px, static_cast<float>(viewport.h) - py};
}

bool InsideScreen(engine::Vec2 screen, const Viewport& viewport) {
    return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(viewport.w) &&
           screen.y <= static_cast<float>(viewport.h);
}

}  // namespace desktop
