// Screen adaptation by aspect ratio.
#include <gtest/gtest.h>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "velkolib/frame/build_date.hpp"

namespace {

// Checks how AdaptScreen sets the canvas match and the camera size from the screen's shape. Each
// case builds a new engine with a canvas and a camera before adding the component, and reads the
// results without stepping a frame.
TEST(AdaptScreen, TallScreensMatchWidthAndWidenTheCamera) {
    struct Case {
        engine::Vec2 screen;
        float match;
        float orthoSize;
    };
    // Height over width is 1.778, 2.0 and 1.779; only 2.0 counts as tall, and the small excess of
    // 1.779 leaves the camera at 10.
    const Case cases[] = {
        {{1080, 1920}, 1.0f, 10.0f},
        {{1080, 2160}, 0.0f, 11.245f},
        {{750, 1334}, 1.0f, 10.0f},
    };
    for (const Case& c : cases) {
        engine::Engine e;
        e.SetScreenSize(c.screen);
        auto& canvas = e.CreateObject("Canvas").AddComponent<engine::Canvas>();
        auto& camera = e.CreateObject("Main Camera").AddComponent<engine::Camera>();
        e.CreateObject("Adapt").AddComponent<VelkoLib::AdaptScreen>();
        EXPECT_EQ(canvas.matchWidthOrHeight, c.match) << c.screen.y;
        EXPECT_NEAR(camera.orthographicSize, c.orthoSize, 0.01f) << c.screen.y;
    }
}

}  // namespace
