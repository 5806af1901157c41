// Line breaking (words, Chinese characters, punctuation) and the text cache
// that keeps unchanged texts from being rasterised again.
#include <gtest/gtest.h>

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
    for (long f = 0; f <= desktop::TextCache::kKeepFrames; ++f) {
        cache.Get(Key("kept"));
        cache.EndFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    cache.Get(Key("old"));
    EXPECT_EQ(cache.renders(), 3);
}

TEST_F(TextCacheTest, EmptyTextAndMissingFontGiveNothingWithoutRetrying) {
    EXPECT_EQ(cache.Get(Key("")), nullptr);
    EXPECT_EQ(cache.Get(Key("")), nullptr);
    EXPECT_EQ(cache.renders(), 1);
    desktop::Fonts none("/nonexistent/font.ttf");
    desktop::TextCache broken(renderer.get(), none);
    EXPECT_EQ(broken.Get(Key("x")), nullptr);
}

}  // namespace
