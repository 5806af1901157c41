// Painting only what changed: which box a new paint list dirties, and that a
// renderer keeping its pixels ends with the same picture as a full paint.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/dirty_region.hpp"
#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/fonts.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/engine/resources.hpp"

namespace {

using desktop::PaintedItem;
using desktop::PixelBox;

// Every case starts a new region, so its first call has nothing to compare with and must ask for a
// whole paint. The second call then compares the `now` list with the remembered one, and its
// result is the box under test.
TEST(DirtyRegion, TheBoxToPaintAgain) {
    const PixelBox whole{0, 0, 100, 100};
    // The first number stands for an item's look: the same box with another number counts as
    // changed. Boxes are left, top, right, bottom. `under` and `fill` share one box and differ
    // only in the flag for a plain fill, so the two cutting cases test that flag alone.
    const PaintedItem back{1, whole, true}, a{2, {10, 10, 20, 20}}, b{3, {50, 50, 60, 70}},
        c{4, {80, 0, 90, 10}}, under{5, {45, 60, 58, 80}}, fill{6, {45, 60, 58, 80}, true};
    struct Case {
        const char* name;
        std::vector<PaintedItem> before, now;
        // An empty box is a different answer from nullopt: it means there is nothing to paint.
        std::optional<PixelBox> dirty;  // nullopt: paint everything
    };
    // Expected boxes are unions of old and new places, cut to the picture. The move from 10..20 to
    // 30..40 across gives 10..40, and the item leaving to 130 is cut at 100. For the cut picture,
    // b's box {50, 50, 60, 70} overlaps `under` at {45, 60, 58, 80}, so both are joined into {45,
    // 50, 60, 80}.
    const Case cases[] = {
        {"nothing changed", {back, a, b}, {back, a, b}, PixelBox{}},
        {"one item's look changed: its box", {back, a, b}, {back, a, {9, b.box}}, b.box},
        {"an item moved: where it was and where it is",
         {back, a, b},
         {back, {2, {30, 10, 40, 20}}, b},
         PixelBox{10, 10, 40, 20}},
        {"an item added between others", {back, a, b}, {back, a, c, b}, c.box},
        {"an item removed at the end", {back, a, b, c}, {back, a, b}, c.box},
        {"two apart: both in one box",
         {back, a, c},
         {back, {7, a.box}, {8, c.box}},
         PixelBox{10, 0, 90, 20}},
        {"an item leaving the picture counts inside it only",
         {back, {6, {70, 70, 80, 80}}},
         {back, {6, {95, 95, 130, 130}}},
         PixelBox{70, 70, 100, 100}},
        {"a picture the box would cut is taken in whole",
         {back, under, b},
         {back, under, {9, b.box}},
         PixelBox{45, 50, 60, 80}},
        {"a plain fill may be cut", {back, fill, b}, {back, fill, {9, b.box}}, b.box},
        {"the background changed: all", {back, a}, {{5, whole, true}, a}, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        desktop::DirtyRegion region;
        EXPECT_EQ(region.Next(k.before, whole), std::nullopt) << "a first paint is whole";
        EXPECT_EQ(region.Next(k.now, whole), k.dirty);
    }
    desktop::DirtyRegion region;
    // This first call only gives the region something to remember, so its result is not looked at.
    region.Next({back, a}, whole);
    EXPECT_EQ(region.Next({back, a}, {0, 0, 100, 90}), std::nullopt) << "a new viewport";
    // The list and viewport are the same as in the call before, which alone would give an empty
    // box. Only the forgetting makes the next answer a whole paint.
    region.Forget();
    EXPECT_EQ(region.Next({back, a}, {0, 0, 100, 90}), std::nullopt) << "pixels lost";
}

// Two painters on their own surfaces: one paints every list whole, the other
// only the changes; their pictures must agree.
class PartialPaint : public ::testing::Test {
  protected:
    static constexpr int kW = 160, kH = 200;
    // The surface must stay declared before its renderer: the software renderer draws into it, so
    // it has to be made first and destroyed last.
    struct Target {
        desktop::SurfacePtr surface{
            SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)};
        desktop::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    };
    // Tiles of 50 × 50 (a gradient with clear corners) drawn at that size or
    // larger, so no scaled copies are made and both painters sample alike.
    PartialPaint() {
        for (const char* n : {"a", "b", "c", "d"}) {
            // Names a to d give shades 0 to 3, so the blue channel is 0, 60, 120 or 180 and a
            // mix-up of tiles shows in the comparison.
            const int shade = n[0] - 'a';
            // The shade is captured by value, because the maker may run after this loop's
            // variables are gone.
            resources.RegisterSprite(std::string("test/") + n, [shade] {
                engine::Bitmap b{50, 50, std::vector<std::uint8_t>(50 * 50 * 4)};
                for (int y = 0; y < 50; ++y) {
                    for (int x = 0; x < 50; ++x) {
                        std::uint8_t* p = b.rgba.data() + (y * 50 + x) * 4;
                        // Each clear corner is 6 × 6 pixels: 0 to 5 and 44 to 49 on both axes.
                        // What lies beneath shows through there, so stale pixels under a tile are
                        // noticed.
                        const bool corner = (x < 6 || x > 43) && (y < 6 || y > 43);
                        p[0] = static_cast<std::uint8_t>(x * 5);
                        p[1] = static_cast<std::uint8_t>(y * 5);
                        p[2] = static_cast<std::uint8_t>(60 * shade);
                        p[3] = corner ? 0 : 255;
                    }
                }
                return b;
            });
        }
    }

    // A sliced card whose opaque shadow reaches 8 pixels past its rectangle.
    void RegisterShadowedCard() {
        // A test that draws a `Card` has to call this first, since the constructor registers only
        // the four tiles.
        resources.RegisterSprite("test/card", [] {
            engine::Bitmap b{40, 40, std::vector<std::uint8_t>(40 * 40 * 4)};
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    std::uint8_t* p = b.rgba.data() + (y * 40 + x) * 4;
                    // The bright face is the middle 24 × 24 pixels, which leaves a dark ring 8
                    // wide on each side.
                    const bool face = x >= 8 && x < 32 && y >= 8 && y < 32;
                    p[0] = face ? 250 : 10;
                    p[1] = face ? 220 : 10;
                    p[2] = face ? 120 : 10;
                    p[3] = 255;
                }
            }
            // The border is measured from the bitmap's edge: 12 pixels are 8 of shadow and 4 of
            // face.
            b.border = {12, 12, 12, 12};
            b.outset = {8, 8, 8, 8};
            return b;
        });
    }

    // Share of pixels that differ by more than a rounding, and whether the
    // partial painter left anything unpainted it should have.
    double Differing(const std::vector<desktop::DrawItem>& before,
                     const std::vector<desktop::DrawItem>& now,
                     std::optional<PixelBox>* painted = nullptr) {
        // Spelling out the nested vector type picks the overload below, with `before` as the only
        // list shown earlier.
        return Differing(std::vector<std::vector<desktop::DrawItem>>{before}, now, painted);
    }
    // The same after the lists `shown` were painted in turn.
    double Differing(const std::vector<std::vector<desktop::DrawItem>>& shown,
                     const std::vector<desktop::DrawItem>& now,
                     std::optional<PixelBox>* painted = nullptr) {
        // Both targets are new in every call, so no pixels or cached pictures carry over from one
        // comparison to the next.
        Target full, partial;
        desktop::SceneRenderer fullPainter(full.renderer.get(), resources, fonts);
        desktop::SceneRenderer partialPainter(partial.renderer.get(), resources, fonts);
        // The viewport is inset by 5 pixels left and right, so its origin is not the surface's.
        // The comparison still covers the full surface, including those side strips.
        const desktop::Viewport viewport{5, 0, kW - 10, kH};
        // The first of these paints is whole, as the painter has no earlier list. The later ones
        // build up the kept pixels and the size history that the last paint relies on.
        for (const auto& list : shown) partialPainter.Paint(list, viewport, true);
        const std::optional<PixelBox> box = partialPainter.Paint(now, viewport, true);
        if (painted) *painted = box;
        fullPainter.Paint(now, viewport);
        // SDL queues drawing commands. Without the flushes the loop below could read surfaces that
        // the last paint has not reached yet.
        SDL_RenderFlush(full.renderer.get());
        SDL_RenderFlush(partial.renderer.get());
        long differing = 0;
        for (int y = 0; y < kH; ++y) {
            // Rows are found by pitch, because a surface row may be longer than its width times
            // four bytes.
            const auto* f = reinterpret_cast<const std::uint8_t*>(full.surface->pixels) +
                            y * full.surface->pitch;
            const auto* p = reinterpret_cast<const std::uint8_t*>(partial.surface->pixels) +
                            y * partial.surface->pitch;
            for (int x = 0; x < kW * 4; ++x) {
                // Bytes are compared one channel at a time, and a gap of up to 8 out of 255 passes
                // as rounding.
                if (std::abs(f[x] - p[x]) > 8) {
                    ++differing;
                    // Setting the low two bits jumps to the pixel's last byte, and the loop's own
                    // step then enters the next pixel. A difference at byte 5 moves x to 7, then
                    // to 8.
                    x |= 3;  // one count per pixel
                }
            }
        }
        // The share is taken over all 32000 pixels, so the limit of 0.002 used by the tests allows
        // 64 of them to differ.
        return static_cast<double>(differing) / (kW * kH);
    }

    // Both painters of a comparison draw from these same resources and fonts, so a difference can
    // only come from how they paint.
    engine::Resources resources;
    desktop::Fonts fonts;
};

desktop::DrawItem Clear() {
    desktop::DrawItem i;
    i.kind = desktop::DrawKind::Clear;
    i.tint = engine::Color::Bytes(40, 60, 90);
    return i;
}

// The position is the tile's centre, not its corner: size 50 at x 100 spans 75 to 125.
desktop::DrawItem Tile(float x, float y, float size, const char* n = "a") {
    desktop::DrawItem i;
    i.sprite = std::string("test/") + n;
    i.center = {x, y};
    i.size = {size, size};
    return i;
}

// The box stays 60 × 30 whatever the text, so "12" and "1024" differ in their glyphs but not in
// their item's size.
desktop::DrawItem Label(const std::string& text, float x, float y) {
    desktop::DrawItem i;
    i.kind = desktop::DrawKind::Text;
    i.text = text;
    i.center = {x, y};
    i.size = {60, 30};
    i.fontPx = 18;
    return i;
}

// At slice scale 1 the 50 × 40 rectangle carries 8 more pixels of shadow on each side, so 66 × 56
// pixels are painted.
desktop::DrawItem Card(float x, float y) {
    desktop::DrawItem i;
    i.sprite = "test/card";
    i.center = {x, y};
    i.size = {50, 40};
    i.sliced = true;
    i.sliceScale = 1.0f;
    return i;
}

TEST_F(PartialPaint, ASlicedPicturesShadowIsPaintedAgainWhereItWas) {
    RegisterShadowedCard();
    // The first card's rectangle starts at x 35 but its shadow at 27. A dirty box made from the
    // bare rectangles would leave the strip from 27 to 35 on screen after the move.
    const std::vector<desktop::DrawItem> before{Clear(), Card(60, 90)};
    const std::vector<desktop::DrawItem> after{Clear(), Card(90, 120)};
    EXPECT_LE(Differing(before, after), 0.002);
}

// A card larger than its picture (its corners from a scaled copy) under
// resting tiles: once both have kept their size for two paints they are
// copied as they are, so a pulsing tile on them is painted again with
// little around it.
TEST_F(PartialPaint, WhatRestsUnderAPulseIsCutNotPaintedWhole) {
    using List = std::vector<desktop::DrawItem>;
    RegisterShadowedCard();
    // Centred at (80, 100), the panel spans 15 to 145 across and 15 to 185 down, so it lies under
    // all three tiles.
    desktop::DrawItem panel = Card(80, 100);
    panel.size = {130, 170};
    panel.sliceScale = 0.75f;
    const List still{Clear(), panel, Tile(50, 50, 40, "a"), Tile(110, 150, 50, "b"),
                     Tile(50, 150, 50, "c")};
    const auto pulsed = [&](float size) {
        List l = still;
        // Index 3 is tile "b", after the clear, the panel and tile "a". Everything else in the
        // list rests.
        l[3] = Tile(110, 150, size, "b");
        return l;
    };
    std::optional<PixelBox> box;
    // The pulse's first frames: what it would cut is taken whole (and made).
    EXPECT_LE(Differing({still}, pulsed(54), &box), 0.002);
    // The panel alone covers 130 × 170 = 22100 pixels, so an area above 19200 shows that it was
    // taken in whole. A missing box means a whole paint and is accepted too.
    EXPECT_TRUE(!box || box->area() > 120 * 160) << "painted whole, or the card with it";
    for (const float size : {58.0f, 62.0f}) {
        SCOPED_TRACE(size);
        // Three lists come first, so the panel and the resting tiles have kept their size for more
        // than two paints when the last one is measured.
        EXPECT_LE(Differing({still, pulsed(54), pulsed(56)}, pulsed(size), &box), 0.002);
        ASSERT_TRUE(box.has_value());
        EXPECT_LT(box->area(), 80 * 80) << "the card and the other tiles are not taken whole";
        // The lower bound guards against a box too small for the pulsing tile, which itself covers
        // 58 × 58 or 62 × 62 pixels.
        EXPECT_GT(box->area(), 50 * 50);
    }
}

TEST_F(PartialPaint, EndsWithTheFullPicture) {
    using List = std::vector<desktop::DrawItem>;
    const List base{Clear(), Tile(40.3f, 40.6f, 50), Tile(100, 40, 50, "b"), Label("12", 40, 40),
                    Tile(70, 140, 60, "c")};
    // Replaces one item and keeps the order. The indexes are 0 clear, 1 tile "a", 2 tile "b", 3
    // the label and 4 tile "c".
    const auto with = [&](int k, const desktop::DrawItem& item) {
        List l = base;
        l[static_cast<std::size_t>(k)] = item;
        return l;
    };
    desktop::DrawItem turned = Tile(100, 40, 50, "b");
    // A turned square reaches further than its size: at 30 degrees a 50 pixel tile spans about 68,
    // so the dirty box has to follow the turned corners.
    turned.angle = 30;
    desktop::DrawItem faded = Tile(70, 140, 60, "c");
    // The tile becomes see-through, so its old opaque pixels must be cleared before it is blended
    // again, or they would shine through.
    faded.tint.a = 0.4f;
    desktop::DrawItem clipped = Tile(70, 140, 60, "c");
    clipped.clipped = true;
    // The tile spans 40 to 100 across. Clipping at 80 means its right 20 columns must go back to
    // the background.
    clipped.clipMin = {40, 110};
    clipped.clipMax = {80, 170};
    List added = base;
    // The insertion moves the label and tile "c" one place up in the list. They must still be
    // matched with their old selves, not taken as changed.
    added.insert(added.begin() + 3, Tile(60, 90, 40, "d"));
    List removed = base;
    removed.erase(removed.begin() + 2);
    struct Case {
        const char* name;
        List now;
    };
    const Case cases[] = {
        {"a tile grows (a pulse)", with(2, Tile(100, 40, 60, "b"))},
        {"a tile moves under a text", with(1, Tile(50.2f, 45.7f, 50))},
        {"a tile moves away", with(4, Tile(110, 170, 40, "c"))},
        {"a tile turns", with(2, turned)},
        {"a text changes", with(3, Label("1024", 40, 40))},
        {"a tile fades", with(4, faded)},
        {"a tile is clipped", with(4, clipped)},
        {"a tile is added over others", added},
        {"a tile goes", removed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<PixelBox> box;
        // The picture is checked first, then the box: a painter that always painted everything
        // would pass here but fail the checks below.
        EXPECT_LE(Differing(base, c.now, &box), 0.002);
        ASSERT_TRUE(box.has_value()) << "painted whole, not only the change";
        EXPECT_FALSE(box->empty());
        // Half of the 150 × 200 viewport is 15000 pixels, a loose limit that still rules out a
        // nearly whole paint.
        EXPECT_LT(box->area(), (kW - 10) * kH / 2);
    }
}

TEST_F(PartialPaint, AnUnchangedListPaintsNothingAndAFullPaintIsAlwaysWhole) {
    const std::vector<desktop::DrawItem> list{Clear(), Tile(40.3f, 40.6f, 50)};
    std::optional<PixelBox> box;
    EXPECT_EQ(Differing(list, list, &box), 0.0);
    ASSERT_TRUE(box.has_value());
    // The box is present but empty, which says that nothing was painted. A missing box would have
    // meant the opposite.
    EXPECT_TRUE(box->empty());

    Target t;
    desktop::SceneRenderer painter(t.renderer.get(), resources, fonts);
    const desktop::Viewport viewport{0, 0, kW, kH};
    // The second paint gets the same list, so nothing but the absent flag can be the cause of a
    // whole paint.
    painter.Paint(list, viewport);
    EXPECT_EQ(painter.Paint(list, viewport), std::nullopt) << "without onlyChanges: whole";
}

}  // namespace

namespace {

// Pictures of a screen left behind give their memory back; pictures in use
// are never made twice.
TEST(PictureMemory, PicturesNotDrawnForAWhileAreDroppedAndMadeAgainWhenNeeded) {
    engine::Resources resources;
    int madeA = 0, madeB = 0;
    // Each maker counts its runs through the pointer it was given, so the counters tell how often
    // the pixels themselves were made, apart from the texture count.
    const auto square = [](int* made) {
        return [made] {
            ++*made;
            return engine::Bitmap{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)};
        };
    };
    resources.RegisterSprite("test/kept", square(&madeA));
    resources.RegisterSprite("test/left", square(&madeB));
    desktop::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
    desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    desktop::Fonts fonts;
    desktop::SceneRenderer painter(renderer.get(), resources, fonts);
    const desktop::Viewport viewport{0, 0, 40, 40};
    // `Tile` sets names that are not registered in this test, so both sprites are renamed before
    // the first paint.
    desktop::DrawItem kept = Tile(10, 10, 8), left = Tile(30, 30, 8);
    kept.sprite = "test/kept";
    left.sprite = "test/left";

    painter.Paint({kept, left}, viewport);
    EXPECT_EQ(painter.spriteTextures(), 2u);
    // This runs kKeepPaints + 2 paints without `left`, enough to pass the limit. `kept` is in
    // every list, so it must survive.
    for (long paint = 0; paint <= desktop::SceneRenderer::kKeepPaints + 1; ++paint) {
        // The centre cycles through 10, 11 and 12, so no list equals the one before it. Whole and
        // partial paints alternate, so both kinds count towards the limit.
        kept.center.x = 10.0f + static_cast<float>(paint % 3);  // the screen still moves
        painter.Paint({kept}, viewport, paint % 2 == 0);
    }
    EXPECT_EQ(painter.spriteTextures(), 1u) << "the picture left behind is dropped";
    EXPECT_EQ(madeA, 1) << "a picture in use is made once";
    EXPECT_EQ(madeB, 1);
    // Drawing the dropped picture again must run its maker a second time, while the first sprite
    // still has its texture.
    painter.Paint({kept, left}, viewport);
    EXPECT_EQ(madeB, 2) << "its pixels were given back too, and are made again";
    EXPECT_EQ(painter.spriteTextures(), 2u);
}

}  // namespace
