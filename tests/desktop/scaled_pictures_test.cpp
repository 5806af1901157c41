// Pictures scaled once to the size they are drawn at: the area filter's
// colours and edges, and which sizes the cache makes and keeps.
#include "platform/desktop/scaled_pictures.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Pixel = std::array<int, 4>;

engine::Bitmap Make(int w, int h, const std::vector<Pixel>& pixels) {
    engine::Bitmap b{w, h, {}};
    for (const Pixel& p : pixels) {
        for (int c : p) b.rgba.push_back(static_cast<std::uint8_t>(c));
    }
    return b;
}

Pixel At(const engine::Bitmap& b, int x, int y) {
    const std::uint8_t* p = b.rgba.data() + (y * b.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(ScaleBitmap, AveragesWhatEachPixelCovers) {
    const Pixel white{255, 255, 255, 255}, black{0, 0, 0, 255}, blue{0, 0, 255, 255},
        clearRed{255, 0, 0, 0};
    struct Case {
        const char* name;
        engine::Bitmap source;
        int w, h;
        Pixel first;  // the output's top-left pixel
    };
    const Case cases[] = {
        {"a plain colour stays plain", Make(4, 4, std::vector<Pixel>(16, blue)), 2, 2, blue},
        {"a checker turns grey",
         Make(2, 2, {white, black, black, white}),
         1,
         1,
         {128, 128, 128, 255}},
        // A transparent neighbour lends no colour: the edge stays blue, half seen.
        {"transparent pixels never tint an edge",
         Make(2, 1, {clearRed, blue}),
         1,
         1,
         {0, 0, 255, 128}},
        // Three into two: the first output pixel covers one and a half inputs.
        {"fractional cover", Make(3, 1, {white, black, black}), 2, 1, {170, 170, 170, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Bitmap out = desktop::ScaleBitmap(c.source, c.w, c.h);
        ASSERT_EQ(out.width, c.w);
        ASSERT_EQ(out.height, c.h);
        ASSERT_EQ(out.rgba.size(), static_cast<std::size_t>(c.w * c.h * 4));
        const Pixel p = At(out, 0, 0);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(p[k], c.first[k], 1) << "channel " << k;
    }
    EXPECT_TRUE(desktop::ScaleBitmap(engine::Bitmap{4, 4, {}}, 2, 2).rgba.size() == 16)
        << "a bitmap short of pixels gives a transparent picture, not a crash";
}

class ScaledPicturesTest : public ::testing::Test {
  protected:
    ScaledPicturesTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          cache(renderer.get()),
          tile(Make(8, 8, std::vector<Pixel>(64, Pixel{200, 40, 40, 255}))) {}
    SDL_Texture* Ask(int w, int h) {
        return cache.Get("tile", tile.width, tile.height, w, h, [this] {
            ++pixelsAsked;
            return &tile;
        });
    }
    desktop::SurfacePtr surface;
    desktop::RendererPtr renderer;
    desktop::ScaledPictures cache;
    engine::Bitmap tile;
    int pixelsAsked = 0;
};

TEST_F(ScaledPicturesTest, ASizeKeptForTwoPaintsIsMadeOnceAndReused) {
    EXPECT_EQ(Ask(4, 4), nullptr) << "a size seen once may be part of an animation";
    cache.EndPaint();
    SDL_Texture* made = Ask(4, 4);
    ASSERT_NE(made, nullptr);
    for (int paint = 0; paint < 10; ++paint) {
        cache.EndPaint();
        EXPECT_EQ(Ask(4, 4), made);
    }
    EXPECT_EQ(cache.made(), 1);
    EXPECT_EQ(pixelsAsked, 1);
    int w = 0, h = 0;
    SDL_QueryTexture(made, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
}

TEST_F(ScaledPicturesTest, AnimatedSizesFullSizeAndLargerSizesAreLeftToTheRenderer) {
    // A scale animation: a new size in every paint.
    for (int s = 7; s >= 2; --s) {
        EXPECT_EQ(Ask(s, s), nullptr);
        cache.EndPaint();
    }
    EXPECT_EQ(cache.made(), 0);
    for (int paint = 0; paint < 2; ++paint) {
        EXPECT_EQ(Ask(8, 8), nullptr) << "already that size";
        EXPECT_EQ(Ask(16, 16), nullptr) << "scaling up is the renderer's";
        cache.EndPaint();
    }
    EXPECT_EQ(pixelsAsked, 0);
}

TEST_F(ScaledPicturesTest, SizesUnusedForAWhileAreDropped) {
    Ask(4, 4);
    cache.EndPaint();
    ASSERT_NE(Ask(4, 4), nullptr);
    for (long paint = 0; paint <= desktop::ScaledPictures::kKeepPaints; ++paint) cache.EndPaint();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(Ask(4, 4), nullptr) << "made again only once it is kept again";
}

TEST_F(ScaledPicturesTest, MissingPixelsAreNotRetriedEveryPaint) {
    const auto none = [this] {
        ++pixelsAsked;
        return static_cast<const engine::Bitmap*>(nullptr);
    };
    for (int paint = 0; paint < 5; ++paint) {
        EXPECT_EQ(cache.Get("gone", 8, 8, 4, 4, none), nullptr);
        cache.EndPaint();
    }
    EXPECT_EQ(pixelsAsked, 1);
}

}  // namespace
