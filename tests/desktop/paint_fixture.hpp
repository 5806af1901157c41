#pragma once
// A fresh engine with a small screen and a camera, painted off screen with
// the software renderer; pixels are read back for checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/desktop/fonts.hpp"
#include "platform/desktop/frame_capture.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace desktop_test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline bool Near(Rgba p, int r, int g, int b, int tolerance = 6) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class PaintFixture : public ::testing::Test {
  protected:
    // 90 × 160 pixels; the camera shows 16 world units top to bottom, so
    // one unit is 10 pixels and the world origin sits at pixel (45, 80).
    PaintFixture() : engine(engine::EngineOptions{1, {90.0f, 160.0f}}) {
        engine::GameObject& cam = engine.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.SetLocalPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 8.0f;
        camera->backgroundColor = engine::Color::Bytes(0, 0, 0);
        engine.resources().RegisterSprite("test/white", [] {
            return engine::Bitmap{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
        });
    }

    void Paint() {
        engine.Step(1.0f / 60.0f);
        std::string error;
        frame = desktop::CaptureFrame(engine, fonts, error);
        ASSERT_TRUE(frame) << error;
    }

    // Pixel (x, y) of the last frame, origin top-left.
    Rgba At(int x, int y) const {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch);
        const std::uint32_t v = row[x];  // ARGB8888
        return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>(v & 0xFF), static_cast<int>(v >> 24)};
    }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
    desktop::Fonts fonts;
    desktop::SurfacePtr frame;
};

}  // namespace desktop_test
