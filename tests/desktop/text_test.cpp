// Line breaking (words, Chinese characters, punctuation) and the text cache
// that keeps unchanged texts from being rasterised again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/fonts.hpp"
#include "platform/desktop/sdl_handles.hpp"
#include "platform/desktop/text_cache.hpp"
#include "platform/desktop/text_layout.hpp"

namespace {

using desktop::BreakLines;

// Every character (not byte) is 10 pixels wide.
int Measure(const std::string& s) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts one per character:
    // "一二" is six bytes but measures 20, the same as "ab". The loop variable is unsigned char so
    // that the mask works on plain byte values even where char is signed.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n * 10;
}

TEST(BreakLines, FillsLinesGreedilyAtAllowedBreaks) {
    struct Case {
        const char* name;
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // At width 20, "一二" would fill the first line exactly, but the comma after it makes 30 and may
    // not start a line. The break therefore moves back in front of 二, giving "一", "二，", "三四".
    const Case cases[] = {
        {"fits", "aa bb", 50, {"aa bb"}},
        {"between words", "aa bb cc", 50, {"aa bb", "cc"}},
        {"no wrap width", "aa bb cc", 0, {"aa bb cc"}},
        {"explicit breaks", "aa\nbb\n\ncc", 0, {"aa", "bb", "", "cc"}},
        {"between Chinese characters", "一二三四五", 20, {"一二", "三四", "五"}},
        {"mixed scripts", "得分 1234", 40, {"得分", "1234"}},
        {"punctuation stays with the line before", "一二，三四", 20, {"一", "二，", "三四"}},
        {"over-wide word split", "abcdefgh", 30, {"abc", "def", "gh"}},
        {"spaces do not start a line", "aa   bb", 20, {"aa", "bb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BreakLines(c.text, c.width, Measure), c.lines);
    }
}

TEST(BreakLines, BrokenUtf8NeverReadsPastTheEnd) {
    const std::string bad = "ab\xE4\xB8";  // a cut-off three-byte sequence
    // Measured whole, the text is 30 wide, since the lead byte E4 counts as a character and B8
    // does not. That exceeds 20 and forces a break near the damaged end. Joining the lines leaves
    // open where the break falls, but no byte may be lost or added.
    const auto lines = BreakLines(bad, 20, Measure);
    std::string joined;
    for (const auto& l : lines) joined += l;
    EXPECT_EQ(joined, bad);
}

class TextCacheTest : public ::testing::Test {
  protected:
    TextCacheTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          cache(renderer.get(), fonts) {}
    desktop::TextKey Key(std::string text, int px = 30) {
        return desktop::TextKey{std::move(text), desktop::TextBlockStyle{px, false, 1, 1.0f, 0}};
    }
    // The order of these members matters. The renderer draws into the surface, and the cache is
    // built from the renderer and the fonts, so each must be constructed before its user.
    // Destruction runs in reverse, which keeps the surface alive until the renderer is gone.
    desktop::SurfacePtr surface;
    desktop::RendererPtr renderer;
    desktop::Fonts fonts;
    desktop::TextCache cache;
};

TEST_F(TextCacheTest, UnchangedTextIsRenderedOnce) {
    const auto* first = cache.Get(Key("Score 120"));
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->w, 0);
    for (int frame = 0; frame < 10; ++frame) {
        // The key is built anew on each call, so a hit has to come from equal contents. An equal
        // pointer shows that the picture itself was kept across EndFrame.
        EXPECT_EQ(cache.Get(Key("Score 120")), first);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.renders(), 1);
    cache.Get(Key("Score 121"));
    cache.Get(Key("Score 120", 31));
    EXPECT_EQ(cache.renders(), 3) << "a new text or size is a new picture";
}

TEST_F(TextCacheTest, TextsUnusedForAWhileAreDropped) {
    cache.Get(Key("old"));
    // The loop ends kKeepFrames + 1 frames. "old" is requested just before the first of them and
    // then no more, while "kept" is requested in each, so one entry is left at the end.
    for (long f = 0; f <= desktop::TextCache::kKeepFrames; ++f) {
        cache.Get(Key("kept"));
        cache.EndFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    cache.Get(Key("old"));
    // Three renders: "old", "kept", and "old" again after it was dropped. "kept" adds no second
    // one, because its use in each frame held it in the cache.
    EXPECT_EQ(cache.renders(), 3);
}

TEST_F(TextCacheTest, EmptyTextAndMissingFontGiveNothingWithoutRetrying) {
    EXPECT_EQ(cache.Get(Key("")), nullptr);
    EXPECT_EQ(cache.Get(Key("")), nullptr);
    // The null result is remembered like a picture: the first request counts as one render and the
    // second is answered from the cache.
    EXPECT_EQ(cache.renders(), 1);
    desktop::Fonts none("/nonexistent/font.ttf");
    desktop::TextCache broken(renderer.get(), none);
    EXPECT_EQ(broken.Get(Key("x")), nullptr);
}

// Share of inked pixels in the box around the ink of a rendered block.
double InkDensity(const SDL_Surface& s) {
    long ink = 0;
    // The box starts inside out, so the first inked pixel sets all four edges. If no pixel is
    // inked, x1 stays at -1, below x0, and the function returns 0 before dividing.
    int x0 = s.w, x1 = -1, y0 = s.h, y1 = -1;
    for (int y = 0; y < s.h; ++y) {
        // Rows are pitch bytes apart, which may be more than 4 * w, so the step is made on a byte
        // pointer before the cast. The surface must have 32-bit pixels with alpha in the top byte,
        // as the shift below reads it there.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            if ((row[x] >> 24) <= 128) continue;
            ++ink;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < x0) return 0.0;
    // Both edges are inclusive, hence the + 1. Ink spanning x 2 to 4 and y 1 to 2 has a box of 3 *
    // 2 = 6 pixels, and three inked pixels in it give 0.5.
    return static_cast<double>(ink) / ((x1 - x0 + 1) * (y1 - y0 + 1));
}

TEST(BoldText, ChineseStrokesStayOpenWhileLatinStaysBold) {
    desktop::Fonts fonts;
    struct Case {
        const char* text;
        int px;
        double maxBoldToRegular;  // ink density of bold over regular, at most
        double minBoldToRegular;  // and at least
    };
    // Synthetic bold fills dense characters to about 1.5 times the ink of
    // the regular weight, which makes 配 and 融 blots.
    const Case cases[] = {
        {"配", 28, 1.15, 0.0},       {"配", 56, 1.15, 0.0},     {"融", 40, 1.15, 0.0},
        {"数字绽放", 72, 1.15, 0.0}, {"最佳 0", 30, 1.15, 0.0}, {"Play", 48, 10.0, 1.3},
        {"2048", 40, 10.0, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.px));
        desktop::TextBlockStyle regular{c.px, false, 1, 1.0f, 0};
        desktop::TextBlockStyle bold = regular;
        bold.bold = true;
        const desktop::SurfacePtr r = desktop::RenderTextBlock(fonts, c.text, regular);
        const desktop::SurfacePtr b = desktop::RenderTextBlock(fonts, c.text, bold);
        ASSERT_TRUE(r && b);
        // If the regular block had no ink, the ratio would be infinite or NaN, and either fails
        // the upper bound. For the Chinese rows the lower bound of 0.0 asks nothing; for the Latin
        // rows 1.3 is the real test and 10.0 merely a loose ceiling.
        const double ratio = InkDensity(*b) / InkDensity(*r);
        EXPECT_LE(ratio, c.maxBoldToRegular);
        EXPECT_GE(ratio, c.minBoldToRegular);
    }
}

TEST(BoldText, BoldChineseIsSetLargerSoTitlesKeepTheirWeight) {
    desktop::Fonts fonts;
    const desktop::TextBlockStyle regular{40, false, 1, 1.0f, 200};
    desktop::TextBlockStyle bold = regular;
    bold.bold = true;
    const auto r = desktop::RenderTextBlock(fonts, "融七", regular);
    const auto b = desktop::RenderTextBlock(fonts, "融七", bold);
    ASSERT_TRUE(r && b);
    EXPECT_GT(b->h, r->h);
    EXPECT_GT(b->w, r->w);
    // The wrap width grows with the glyphs: the same text breaks the same way.
    desktop::TextBlockStyle narrow = bold;
    // The regular block's width is too small for the enlarged bold glyphs on one line. Were the
    // limit taken as it stands, the text would break and the block grow taller than b.
    narrow.wrapWidth = r->w;
    EXPECT_EQ(desktop::RenderTextBlock(fonts, "融七", narrow)->h, b->h);
}

}  // namespace
