// Pictures scaled once to the size they are drawn at: the area filter's
// colours and edges, and which sizes the cache makes and keeps.
#include "platform/desktop/scaled_pictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/desktop.hpp"
#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/fonts.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/engine/resources.hpp"

namespace {

using Pixel = std::array<int, 4>;

// Pixels are given row by row from the top left. Their number is not checked against w × h, so a
// caller has to pass exactly that many for `At` to be valid.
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
        // The checker averages to 255 × 2 / 4 = 127.5, so 128. For the edge, colour is weighted by
        // alpha: blue stays 255 and only alpha halves. With three pixels into two, the first
        // output covers one white and half a black: 255 / 1.5 = 170.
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
        // A tolerance of 1 lets the filter round halves either way.
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(p[k], c.first[k], 1) << "channel " << k;
    }
    // The bitmap claims 4 × 4 but holds no bytes. The result must still have the full 2 × 2 × 4 =
    // 16 bytes.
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
    // Stands for one draw of the tile at a size. The callback runs only when the cache wants the
    // source pixels, so `pixelsAsked` counts those requests and not the draws.
    SDL_Texture* Ask(int w, int h) {
        return cache.Get("tile", tile.width, tile.height, w, h, [this] {
            ++pixelsAsked;
            return &tile;
        });
    }
    // The order of these members matters: they are built from top to bottom, the renderer from the
    // surface and the cache from the renderer, and destroyed in reverse.
    desktop::SurfacePtr surface;
    desktop::RendererPtr renderer;
    desktop::ScaledPictures cache;
    engine::Bitmap tile;
    int pixelsAsked = 0;
};

TEST_F(ScaledPicturesTest, ASizeKeptForTwoPaintsIsMadeOnceAndReused) {
    EXPECT_EQ(Ask(4, 4), nullptr) << "a size seen once may be part of an animation";
    // `EndPaint` is what separates one paint from the next. Without it both requests would belong
    // to the same paint, and the size would not count as kept.
    cache.EndPaint();
    SDL_Texture* made = Ask(4, 4);
    ASSERT_NE(made, nullptr);
    for (int paint = 0; paint < 10; ++paint) {
        cache.EndPaint();
        // The same pointer must come back, so the texture is reused and not replaced by an equal
        // one.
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
    // Two paints are enough for a smaller size to be made, so a null in the second one shows that
    // these sizes are turned down for good reason, not for being new.
    for (int paint = 0; paint < 2; ++paint) {
        EXPECT_EQ(Ask(8, 8), nullptr) << "already that size";
        EXPECT_EQ(Ask(16, 16), nullptr) << "scaling up is the renderer's";
        cache.EndPaint();
    }
    EXPECT_EQ(pixelsAsked, 0);
}

TEST_F(ScaledPicturesTest, APulsesSizesAreMadeWhenTheyComeBackAndThenCopied) {
    // In the first round 4 to 7 come back on the way up, but 3 appears once a round and only
    // returns in the second. By the last round all five sizes exist.
    const int sizes[] = {7, 6, 5, 4, 3, 4, 5, 6, 7};  // shrink and grow back, again and again
    std::vector<SDL_Texture*> last;
    for (int round = 0; round < 4; ++round) {
        last.clear();
        for (const int s : sizes) {
            last.push_back(Ask(s, s));
            cache.EndPaint();
        }
    }
    EXPECT_EQ(cache.made(), 5) << "each size once, however many rounds";
    for (std::size_t k = 0; k < last.size(); ++k) EXPECT_NE(last[k], nullptr) << "size " << sizes[k];
    // Never more than a few made in one paint: a whole board coming back at once.
    desktop::ScaledPictures board(renderer.get());
    // Asks for ten different pictures at one size in a single paint and returns how many got a
    // texture.
    const auto ask = [&](int n) {
        int made = 0;
        for (int k = 0; k < 10; ++k) {
            made += board.Get("tile" + std::to_string(k), 8, 8, n, n, [this] { return &tile; }) !=
                    nullptr;
        }
        board.EndPaint();
        return made;
    };
    ask(5);
    ask(6);
    // Size 5 was seen two paints ago, so all ten pictures qualify as coming back at once, and the
    // limit per paint decides how many are made.
    EXPECT_EQ(ask(5), desktop::ScaledPictures::kRevisitsPerPaint);
}

TEST_F(ScaledPicturesTest, SizesUnusedForAWhileAreDropped) {
    Ask(4, 4);
    cache.EndPaint();
    ASSERT_NE(Ask(4, 4), nullptr);
    // Runs kKeepPaints + 1 paints in which the size is not asked for.
    for (long paint = 0; paint <= desktop::ScaledPictures::kKeepPaints; ++paint) cache.EndPaint();
    EXPECT_EQ(cache.size(), 0u);
    // Dropping also forgets that the size was ever seen, so this request counts as the first one
    // again.
    EXPECT_EQ(Ask(4, 4), nullptr) << "made again only once it is kept again";
}

TEST_F(ScaledPicturesTest, MissingPixelsAreNotRetriedEveryPaint) {
    const auto none = [this] {
        ++pixelsAsked;
        // The cast gives the lambda a bitmap pointer as its return type. A bare nullptr would make
        // it return nullptr_t.
        return static_cast<const engine::Bitmap*>(nullptr);
    };
    for (int paint = 0; paint < 5; ++paint) {
        EXPECT_EQ(cache.Get("gone", 8, 8, 4, 4, none), nullptr);
        cache.EndPaint();
    }
    // One request in five paints: the cache remembers that the pixels were missing.
    EXPECT_EQ(pixelsAsked, 1);
}

// A tile at a kept size is copied pixel for pixel from its scaled copy, at
// the rounded place of the size asked for.
TEST(ScaledPicturePainting, TheSecondPaintCopiesTheScaledPicture) {
    engine::Resources resources;
    desktop::RegisterGeneratedAssets(resources);
    desktop::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 120, 120, 32, SDL_PIXELFORMAT_ARGB8888));
    desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    desktop::Fonts fonts;
    desktop::SceneRenderer painter(renderer.get(), resources, fonts);
    const engine::Color background = engine::Color::Bytes(40, 60, 90);
    desktop::DrawItem clear;
    clear.kind = desktop::DrawKind::Clear;
    clear.tint = background;
    desktop::DrawItem tile;
    tile.sprite = "Sprites/MyAtlas/Chessatlas/5";
    // The left edge is 60.3 - 23.1 = 37.2 and the top 59.7 - 23.1 = 36.6. Both round to 37, and
    // the size 46.2 rounds to 46.
    tile.center = {60.3f, 59.7f};
    tile.size = {46.2f, 46.2f};
    const auto paint = [&] {
        painter.Paint({clear, tile}, desktop::Viewport{0, 0, 120, 120});
        // The flush brings the queued drawing into the surface, whose pixels are read directly
        // below.
        SDL_RenderFlush(renderer.get());
    };
    paint();
    EXPECT_EQ(painter.scaledPictures().made(), 0)
        << "a size seen once paints from the full picture";
    paint();
    ASSERT_EQ(painter.scaledPictures().made(), 1);

    // 46 × 46 from (37, 37): the expected picture over the background.
    const engine::Bitmap expected =
        desktop::ScaleBitmap(*resources.SpritePixels(tile.sprite), 46, 46);
    int worst = 0;
    for (int y = 0; y < 46; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + (37 + y) * surface->pitch);
        for (int x = 0; x < 46; ++x) {
            const std::uint8_t* e = expected.rgba.data() + (y * 46 + x) * 4;
            const float a = e[3] / 255.0f;
            const float under[3] = {background.r * 255, background.g * 255, background.b * 255};
            // An ARGB8888 pixel is read as one 32-bit value, so the shifts find red, green and
            // blue whatever the machine's byte order.
            const std::uint32_t v = row[37 + x];
            const int got[3] = {static_cast<int>((v >> 16) & 0xFF),
                                static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
            for (int c = 0; c < 3; ++c) {
                // This is ordinary alpha blending over the clear colour. A see-through pixel is
                // expected to show the background, and an opaque one the scaled copy.
                const int want = static_cast<int>(std::lround(e[c] * a + under[c] * (1 - a)));
                worst = std::max(worst, std::abs(got[c] - want));
            }
        }
    }
    // The worst channel over the whole tile decides, so one misplaced edge is enough to fail. The
    // margin of 3 is for rounding in the blend.
    EXPECT_LE(worst, 3) << "the tile is not the scaled picture copied at its place";
}

}  // namespace
