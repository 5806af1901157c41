// A busy play screen (30 tiles, 40 texts, 3 particle bursts) painted frame
// after frame at the window's default size: the text cache keeps every
// unchanged text, tile pictures are scaled once, and the paint time is reported
// (scripts/frame_time.sh prints it; nothing here depends on how fast the machine is).
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>

#include "platform/desktop/desktop.hpp"
#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/fonts.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace engine;

TEST(BusyScene, RepaintsWithoutRenderingUnchangedTextsAgain) {
    Engine e(EngineOptions{7, {450.0f, 800.0f}});
    desktop::RegisterGeneratedAssets(e.resources());
    GameObject& cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    for (int k = 0; k < 30; ++k) {
        GameObject& tile = e.CreateObject("Tile");
        tile.SetLocalPosition({-4.2f + 2.1f * (k % 5), 5.0f - 2.1f * (k / 5), 0});
        tile.AddComponent<SpriteRenderer>("Sprites/MyAtlas/Chessatlas/" +
                                          std::to_string(k % 24 + 1));
        GameObject& label = e.CreateObject("Number", &tile);
        label.AddComponent<TextMesh>(std::to_string(1 << (k % 14)), 60);
    }
    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int k = 0; k < 10; ++k) {
        GameObject& o = e.CreateObject("Label", &canvas);
        o.SetLocalPosition({0, 600.0f - 40.0f * k, 0});
        o.AddComponent<Text>(k % 2 ? "Score " + std::to_string(k) : "得分 " + std::to_string(k),
                             36);
    }
    for (int k = 0; k < 3; ++k) {
        GameObject& o = e.CreateObject("Burst");
        o.SetLocalPosition({-3.0f + 3.0f * k, -3, -1});
        auto& p = o.AddComponent<ParticleSystem>();
        p.loop = true;
        p.rateOverTime = 60;
        p.Play();
    }

    desktop::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_ARGB8888));
    desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    desktop::Fonts fonts;
    desktop::SceneRenderer painter(renderer.get(), e.resources(), fonts);
    desktop::DrawListBuilder builder;
    constexpr int kFrames = 120;
    double paintSeconds = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        e.Step(1.0f / 60.0f);
        const auto start = std::chrono::steady_clock::now();
        painter.Paint(builder.Build(e), desktop::Viewport{0, 0, 450, 800});
        SDL_RenderFlush(renderer.get());
        if (frame >= 10) {  // after the pictures have been made
            paintSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    // 30 numbers of 14 distinct values and 10 labels: each rendered once.
    EXPECT_EQ(painter.texts().renders(), 14 + 10);
    // 24 tile pictures at one size: each scaled down once, not every frame.
    EXPECT_EQ(painter.scaledPictures().made(), 24);
    const double ms = paintSeconds / (kFrames - 10) * 1000.0;
    RecordProperty("paint_ms", std::to_string(ms));
    std::cout << "busy scene: " << ms << " ms a frame (450 x 800, software renderer)\n";
}

}  // namespace
