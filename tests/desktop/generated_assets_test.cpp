// Every picture and sound the game asks for by path exists, has content,
// and the tile colours do their job on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/art/tile_art.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/kit_sprites.hpp"

namespace {

// Gives each test its own engine with the generated assets already registered, so the tests can
// look up pictures and sounds by path without a window or a running game.
class GeneratedAssets : public ::testing::Test {
  protected:
    // Members are constructed before the constructor's body runs, so the engine declared below
    // already exists when its resources are filled.
    GeneratedAssets() { desktop::RegisterGeneratedAssets(engine.resources()); }
    engine::Engine engine;
};

// Visible pixels of a picture.
int Opaque(const engine::Bitmap& b) {
    int n = 0;
    // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and goes on to 7,
    // 11 and so on. An alpha of exactly 128 does not count, 129 does.
    for (std::size_t i = 3; i < b.rgba.size(); i += 4) n += b.rgba[i] > 128;
    return n;
}

TEST_F(GeneratedAssets, EveryPictureTheGameNamesExistsAndIsDrawn) {
    std::vector<std::string> paths = {
        "Sprites/BG/y",
        "Sprites/Bg/y",
        "Sprites/icon/OnSccior",
        "Sprites/icon/OffSccior",
        "Sprites/icon/OnFreash",
        "Sprites/icon/OffFreash",
        "Sprites/icon/OffNextOne",
        "Sprites/icon/soundon",
        "Sprites/icon/soundoff",
        "Sprites/English/good",
        "Sprites/English/cool",
        "Sprites/English/wonderful",
        "Sprites/English/clear",
        "Sprites/Chinese/new",
        "Sprites/English/new",
    };
    // Six modes with two pages in two languages add 24 paths to the 15 fixed ones. Mode 3, page 1,
    // for example, gives "Sprites/Chinese/jc3_1Ch" and "Sprites/English/jc3_1En".
    for (int mode = 1; mode <= 6; ++mode) {
        for (int page = 1; page <= 2; ++page) {
            const std::string stem = "jc" + std::to_string(mode) + "_" + std::to_string(page);
            paths.push_back("Sprites/Chinese/" + stem + "Ch");
            paths.push_back("Sprites/English/" + stem + "En");
        }
    }
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        // An ASSERT ends the whole test, so the paths after the first missing picture are not
        // looked at in that run.
        ASSERT_TRUE(engine.resources().HasSprite(path));
        const engine::Bitmap* b = engine.resources().SpritePixels(path);
        ASSERT_NE(b, nullptr);
        // Opaque steps through the buffer in fours and relies on exactly this size. The cast makes
        // the product a size_t before the multiplication.
        ASSERT_EQ(b->rgba.size(), static_cast<std::size_t>(b->width) * b->height * 4);
        EXPECT_GT(Opaque(*b), b->width * b->height / 4);
    }
}

// The kit's sliced pictures stretch without seams: between their borders
// every row and every column repeats one pixel, and their corners are round.
TEST_F(GeneratedAssets, KitPicturesStretchWithoutSeamsAndHaveRoundCorners) {
    namespace kit = engine::kit_sprites;
    for (const char* path : {kit::kButton, kit::kButtonPressed, kit::kButtonDisabled, kit::kCard,
                             kit::kChip, kit::kOutline}) {
        SCOPED_TRACE(path);
        const engine::Bitmap* b = engine.resources().SpritePixels(path);
        ASSERT_NE(b, nullptr);
        const engine::PixelInsets& in = b->border;
        // At least one column and one row must remain between the borders: they are the part that
        // stretches, and the checks below use column in.left and row in.top as their reference.
        ASSERT_LT(in.left + in.right, b->width);
        ASSERT_LT(in.top + in.bottom, b->height);
        // Returns the four channels as ints in an array, so that whole pixels compare with one ==
        // and a failure prints numbers instead of characters.
        const auto px = [&](int x, int y) {
            const std::uint8_t* p = &b->rgba[(static_cast<std::size_t>(y) * b->width + x) * 4];
            return std::array<int, 4>{p[0], p[1], p[2], p[3]};
        };
        // Every pixel between the borders is compared with the first one there. With a width of 20
        // and borders of 8, columns 9 to 11 must equal column 8.
        for (int y = 0; y < b->height; ++y) {
            for (int x = in.left + 1; x < b->width - in.right; ++x) {
                ASSERT_EQ(px(x, y), px(in.left, y)) << "row " << y << " changes at " << x;
            }
        }
        for (int x = 0; x < b->width; ++x) {
            for (int y = in.top + 1; y < b->height - in.bottom; ++y) {
                ASSERT_EQ(px(x, y), px(x, in.top)) << "column " << x << " changes at " << y;
            }
        }
        // The shape's own corner (inside the shadow's outset) is cut round.
        EXPECT_LT(px(b->outset.left, b->outset.top)[3], 64);
        // Filled in the middle, except the ring, which is open there.
        EXPECT_EQ(px(b->width / 2, b->height / 2)[3] > 200, std::string(path) != kit::kOutline);
    }
    // A circle that fills its square covers about 0.785 of it (pi / 4), so asking for more than
    // half still leaves space for a margin around the disc.
    for (const char* path : {kit::kDisc, kit::kDiscPressed, kit::kDiscDisabled}) {
        const engine::Bitmap* b = engine.resources().SpritePixels(path);
        ASSERT_NE(b, nullptr) << path;
        EXPECT_EQ(b->width, b->height) << path;
        EXPECT_GT(Opaque(*b), b->width * b->height / 2) << path;
    }
    // Glyphs are thin shapes on an empty ground, so a twentieth of the area is enough to show that
    // something was drawn.
    for (const char* glyph : {"left", "right", "trophy", "gear", "star", "grid", "home", "close"}) {
        const engine::Bitmap* b =
            engine.resources().SpritePixels(std::string(kit::kGlyphPrefix) + glyph);
        ASSERT_NE(b, nullptr) << glyph;
        EXPECT_GT(Opaque(*b), b->width * b->height / 20) << glyph;
    }
}

TEST_F(GeneratedAssets, TutorialCardsDifferByModePageAndLanguage) {
    const engine::Bitmap* en = engine.resources().SpritePixels("Sprites/English/jc3_1En");
    const engine::Bitmap* ch = engine.resources().SpritePixels("Sprites/Chinese/jc3_1Ch");
    const engine::Bitmap* page2 = engine.resources().SpritePixels("Sprites/English/jc3_2En");
    const engine::Bitmap* other = engine.resources().SpritePixels("Sprites/English/jc4_1En");
    // All four pointers are checked at once, since each of them is dereferenced below.
    ASSERT_TRUE(en && ch && page2 && other);
    // Each comparison changes one thing against the English page 1 of mode 3: first the language,
    // then the page, then the mode. Buffers of different sizes count as different too.
    EXPECT_NE(en->rgba, ch->rgba);
    EXPECT_NE(en->rgba, page2->rgba);
    EXPECT_NE(en->rgba, other->rgba);
}

TEST_F(GeneratedAssets, TileSheetCoversEveryReachableNumberInOrder) {
    const auto names = engine.resources().SheetSprites("Sprites/MyAtlas/Chessatlas");
    ASSERT_GE(names.size(), 24u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The order must be numeric, starting at "1" for index 0. Names sorted as text would put
        // "10" before "2" and fail here.
        EXPECT_EQ(names[i], std::to_string(i + 1));
        const engine::Bitmap* b =
            engine.resources().SpritePixels("Sprites/MyAtlas/Chessatlas/" + names[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_GT(Opaque(*b), b->width * b->height / 2);
    }
}

// Relative luminance of an sRGB colour: each channel is turned into linear light and weighted by
// how bright it looks. The weights add up to 1, so white gives 1 and black gives 0.
double Luminance(engine::Color c) {
    const auto lin = [](float v) {
        return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The WCAG contrast ratio. Dividing the lighter by the darker makes the order of the arguments
// irrelevant: equal colours give 1, black and white give 1.05 / 0.05 = 21.
double Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(TileColours, DistinctReadableAndVisibleOnTheEmptyCell) {
    using desktop::art::TileColor;
    for (int a = 1; a <= 11; ++a) {
        SCOPED_TRACE(a);
        // White numbers stay readable on "1" to "10"; "11" carries dark numbers.
        if (a <= 10) {
            EXPECT_GE(Contrast(TileColor(a), engine::Color::White()), 3.0);
        } else {
            EXPECT_GE(Contrast(TileColor(a), engine::Color::Black()), 7.0);
        }
        EXPECT_GE(Contrast(TileColor(a), desktop::art::kEmptyCell), 1.15);
        // Starting at a + 1 compares each pair once and no colour with itself.
        for (int b = a + 1; b <= 11; ++b) {
            const engine::Color x = TileColor(a), y = TileColor(b);
            // Channels run from 0 to 1, so the distance is scaled by 255 for the check. Two
            // colours that differ by 0.2 in one channel only are 51 apart and pass; 0.15 gives
            // about 38 and fails.
            const double d =
                std::sqrt(std::pow(x.r - y.r, 2) + std::pow(x.g - y.g, 2) + std::pow(x.b - y.b, 2));
            EXPECT_GT(d * 255, 45) << a << " and " << b << " look alike";
        }
    }
}

TEST_F(GeneratedAssets, EveryNamedSoundExistsWithItsLength) {
    std::vector<std::string> paths = {
        "Audio/bgm",        "Audio/crazybgm",  "Audio/putoff",  "Audio/Refreash", "Audio/over",
        "Audio/mode1click", "Audio/mode3Move", "Audio/good",    "Audio/nice",     "Audio/excellent",
        "Audio/Clear",      "Audio/crazytime", "Audio/timeCnt", "Audio/click",    "Audio/land",
        "Audio/turn",       "Audio/select",
    };
    for (int k = 1; k <= 9; ++k) paths.push_back("Audio/combo" + std::to_string(k));
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(engine.resources().HasClip(path));
        const float length = engine.resources().ClipLength(path);
        EXPECT_GT(length, 0.0f);
        const engine::Samples* s = engine.resources().ClipSamples(path);
        ASSERT_NE(s, nullptr);
        // The reported length must agree with the samples themselves: 22050 samples at a rate of
        // 44100 are half a second.
        EXPECT_NEAR(static_cast<double>(s->data.size()) / s->rate, length, 0.01);
        float peak = 0;
        bool finite = true;
        for (float v : s->data) {
            // Checked apart from the peak because std::max(peak, NaN) returns peak, so a NaN
            // sample would leave no trace in it.
            finite = finite && std::isfinite(v);
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_TRUE(finite);
        EXPECT_GT(peak, 0.3f) << "audible";
        EXPECT_LE(peak, 1.0f) << "no clipping";
    }
    EXPECT_GE(engine.resources().ClipLength("Audio/bgm"), 20.0f);
    EXPECT_GE(engine.resources().ClipLength("Audio/crazybgm"), 20.0f);
}

// The merge ladder climbs: each step's main pitch is above the one before.
double DominantHz(const engine::Samples& s) {
    // Zero crossings over the ringing part of the pop.
    const std::size_t from = s.rate / 20,
                      to = std::min(s.data.size(), static_cast<std::size_t>(s.rate / 5));
    int crossings = 0;
    // A crossing is a change of sign between neighbours, with zero counted as positive. Starting
    // at from + 1 keeps the left neighbour inside the window.
    for (std::size_t i = from + 1; i < to; ++i) crossings += (s.data[i - 1] < 0) != (s.data[i] < 0);
    // A cycle crosses zero twice. The window from 0.05 s to 0.2 s lasts 0.15 s, so 132 crossings
    // mean 132 / 2 / 0.15 = 440 Hz. The clip must last longer than 0.05 s for the window to hold
    // anything.
    return crossings / 2.0 / (static_cast<double>(to - from) / s.rate);
}

TEST_F(GeneratedAssets, MergeSoundsRiseWithTheCombo) {
    double previous = 0;
    for (int k = 1; k <= 9; ++k) {
        const double hz =
            DominantHz(*engine.resources().ClipSamples("Audio/combo" + std::to_string(k)));
        // The rise is strict: two steps with the same measured pitch fail.
        EXPECT_GT(hz, previous) << "combo " << k;
        previous = hz;
    }
}

}  // namespace
