// What the player sees: tints, depth order, fills, button looks, rotation,
// canvases over the world, particles and texts, painted by the software
// renderer exactly as the window and the screenshots paint them.
#include <gtest/gtest.h>

#include "platform/desktop/draw_list.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/desktop/paint_fixture.hpp"

namespace {

using namespace engine;
using desktop_test::Near;
using desktop_test::PaintFixture;

// Adds helpers that put tinted sprites into the world and pictures onto one shared canvas. A test
// builds its scene with them, calls Paint and reads single pixels with At; the scene belongs to
// the fixture's engine, so each test starts empty.
class Painting : public PaintFixture {
  protected:
    // Positions and sizes are in world units of 10 pixels, so the default size of 2 paints a
    // square of 20 pixels. With a parent, the position is relative to it.
    SpriteRenderer& Sprite(Vec3 at, Color tint, Vec2 size = {2, 2}, GameObject* parent = nullptr) {
        GameObject& o = engine.CreateObject("Sprite", parent);
        o.SetLocalPosition(at);
        auto& s = o.AddComponent<SpriteRenderer>("test/white", size);
        s.color = tint;
        return s;
    }
    // Made on first use, so tests of the world alone have no canvas. Later calls return the same
    // object, which makes all pictures siblings in the order of their creation.
    GameObject& Canvas() {
        if (!canvas_) {
            canvas_ = &engine.CreateObject("Canvas");
            // The class needs its namespace here because this method hides the name Canvas. In
            // front of :: the word engine means the namespace, elsewhere in the class it means the
            // member.
            canvas_->AddComponent<engine::Canvas>();
        }
        return *canvas_;
    }
    // A canvas picture; canvas units are 0.12 pixels (160 / 1334).
    Image& Picture(Vec2 at, Vec2 size, Color tint, std::string sprite = "") {
        GameObject& o = engine.CreateObject("Picture", &Canvas());
        o.SetLocalPosition({at.x, at.y, 0});
        auto& image = o.AddComponent<Image>(std::move(sprite), size);
        image.color = tint;
        return image;
    }
    // The engine owns the object; this is only a way back to it, null until Canvas() is first
    // called.
    GameObject* canvas_ = nullptr;
};

TEST_F(Painting, SpriteCentreShowsItsTintOverTheCameraBackground) {
    camera->backgroundColor = Color::Bytes(10, 20, 30);
    Sprite({0, 0, 0}, Color::Bytes(200, 40, 90));
    Paint();
    EXPECT_TRUE(Near(At(45, 80), 200, 40, 90)) << At(45, 80);
    EXPECT_TRUE(Near(At(5, 5), 10, 20, 30)) << At(5, 5);
    // The sprite covers x 35 to 55 around the centre, so pixel 60 must show the background.
    EXPECT_TRUE(Near(At(45 + 15, 80), 10, 20, 30)) << "the sprite is 20 pixels wide";
}

TEST_F(Painting, LargerCapturesArePaintedAtTheLargerSize) {
    Sprite({0, 0, 0}, Color::Bytes(200, 40, 90));
    Picture({0, -500}, {200, 200}, Color::Bytes(0, 128, 255));
    // Steps and captures by hand, because Paint captures only at the normal size.
    engine.Step(1.0f / 60.0f);
    std::string error;
    frame = desktop::CaptureFrame(engine, fonts, error, 2);
    ASSERT_TRUE(frame) << error;
    EXPECT_EQ(frame->w, 180);
    EXPECT_EQ(frame->h, 320);
    // At twice the size the world origin moves from (45, 80) to (90, 160) and the sprite covers x
    // 70 to 110, which leaves pixel 120 empty.
    EXPECT_TRUE(Near(At(90, 160), 200, 40, 90)) << At(90, 160);
    EXPECT_TRUE(Near(At(90 + 30, 160), 0, 0, 0)) << "the sprite is 40 pixels wide now";
    // 500 canvas units down are about 60 pixels at normal size and 120 at double size, hence row
    // 280.
    EXPECT_TRUE(Near(At(90, 160 + 120), 0, 128, 255)) << At(90, 280);
    EXPECT_EQ(engine.screenSize(), (Vec2{90, 160})) << "the screen size is back";
    // A scale of 0 yields no frame.
    EXPECT_FALSE(desktop::CaptureFrame(engine, fonts, error, 0));
}

TEST_F(Painting, DepthAndSortingOrderDecideWhatIsInFront) {
    // Hierarchy order says "blue last", depth says red is in front.
    Sprite({-0.5f, 0, -1}, Color::Bytes(255, 0, 0));
    // Red covers x 30 to 50 and blue 40 to 60, so both lie on the tested pixel 45. The camera
    // stands at z -10, which makes z -1 the nearer one.
    Sprite({0.5f, 0, 0}, Color::Bytes(0, 0, 255));
    // A higher sorting order wins over a nearer depth.
    SpriteRenderer& top = Sprite({0, 5, 5}, Color::Bytes(0, 255, 0));
    // Yellow below has everything else in its favour, created later and nearer to the camera, so
    // only this order can put green in front. Both sit at y 5, which is pixel row 30.
    top.sortingOrder = 1;
    Sprite({0, 5, -5}, Color::Bytes(255, 255, 0));
    Paint();
    EXPECT_TRUE(Near(At(45, 80), 255, 0, 0)) << At(45, 80);
    EXPECT_TRUE(Near(At(45, 30), 0, 255, 0)) << At(45, 30);
}

TEST_F(Painting, ScaleAndRotationFollowTheTransform) {
    SpriteRenderer& bar = Sprite({0, 0, 0}, Color::Bytes(255, 255, 255), {6, 1});
    // Unturned, the bar covers x 15 to 75 and would show at pixel 65. Turned, it covers x 40 to 50
    // and rows 50 to 110, so row 55 shows it and pixel 65 is empty.
    bar.gameObject().SetLocalRotationZ(90.0f);  // now 1 wide and 6 high
    GameObject& parent = engine.CreateObject("Parent");
    parent.SetLocalPosition({0, -6, 0});
    parent.SetLocalScale({2, 2, 1});
    // The parent's scale doubles the one-unit square to x 35 to 55 around row 140. Pixel 53 would
    // be empty without that scale, and pixel 58 is empty with it.
    Sprite({0, 0, 0}, Color::Bytes(0, 255, 0), {1, 1}, &parent);  // 20 pixels square
    Paint();
    EXPECT_TRUE(Near(At(45, 80 - 25), 255, 255, 255)) << "above the centre after turning";
    EXPECT_TRUE(Near(At(45 + 20, 80), 0, 0, 0)) << "no longer to the side";
    EXPECT_TRUE(Near(At(45 + 8, 140), 0, 255, 0)) << At(53, 140);
    EXPECT_TRUE(Near(At(45 + 13, 140), 0, 0, 0)) << At(58, 140);
}

TEST_F(Painting, CanvasDrawsOverTheWorldWithTint) {
    // One unit in front of the camera and 200 pixels wide, the sprite fills the whole screen. The
    // picture still covers it, so depth in the world has no say over the canvas.
    Sprite({0, 0, -9}, Color::Bytes(255, 0, 0), {20, 20});
    Picture({0, 0}, {200, 200}, Color::Bytes(0, 128, 255));
    Paint();
    EXPECT_TRUE(Near(At(45, 80), 0, 128, 255)) << At(45, 80);
    EXPECT_TRUE(Near(At(45, 20), 255, 0, 0)) << "outside the picture the world shows";
}

TEST_F(Painting, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    // Red is about 48 pixels square and green about 24, both around (45, 80). Row 62 lies in red
    // only, row 80 in both, and there the later sibling wins.
    Picture({0, 0}, {400, 400}, Color::Bytes(255, 0, 0));
    Picture({0, 0}, {200, 200}, Color::Bytes(0, 255, 0));
    GameObject& overlay = engine.CreateObject("Overlay");
    // This canvas is created before the one named "Low", so without the sorting order the yellow
    // picture would end up over the blue one. Both lie 60 pixels above the centre, at row 20.
    overlay.AddComponent<engine::Canvas>().sortingOrder = 5;
    GameObject& o = engine.CreateObject("Cover", &overlay);
    o.SetLocalPosition({0, 500, 0});
    o.AddComponent<Image>("", Vec2{750, 200}).color = Color::Bytes(0, 0, 255);
    // The first canvas comes later in the hierarchy but sorts below.
    GameObject& low = engine.CreateObject("Low");
    low.AddComponent<engine::Canvas>().sortingOrder = -1;
    GameObject& l = engine.CreateObject("Under", &low);
    l.SetLocalPosition({0, 500, 0});
    l.AddComponent<Image>("", Vec2{750, 200}).color = Color::Bytes(255, 255, 0);
    Paint();
    EXPECT_TRUE(Near(At(45, 80), 0, 255, 0)) << At(45, 80);
    EXPECT_TRUE(Near(At(45, 80 - 18), 255, 0, 0)) << At(45, 62);
    EXPECT_TRUE(Near(At(45, 80 - 60), 0, 0, 255)) << At(45, 20);
}

TEST_F(Painting, FilledImagesShowOnlyTheirPart) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        int x, y;            // a pixel that must show the picture
        int emptyX, emptyY;  // a pixel that must not
    };
    // The picture is 500 × 500 canvas units = 60 × 60 pixels around (45, 80).
    const Case cases[] = {
        {"left half", FillMethod::Horizontal, 0, 0.5f, 25, 80, 65, 80},
        {"right half", FillMethod::Horizontal, 1, 0.5f, 65, 80, 25, 80},
        {"bottom third", FillMethod::Vertical, 0, 0.33f, 45, 105, 45, 60},
        {"top third", FillMethod::Vertical, 1, 0.33f, 45, 55, 45, 100},
        {"radial quarter from the top", FillMethod::Radial360, 2, 0.25f, 60, 65, 30, 95},
    };
    // The picture spans x 15 to 75 and rows 50 to 110. Half from the left ends at x 45, between
    // the tested pixels 25 and 65. A third from the bottom is about 20 pixels, rows 90 to 110, so
    // row 105 is filled and row 60 is not. The radial quarter runs clockwise from the top and
    // fills the upper right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image& image = Picture({0, 0}, {500, 500}, Color::Bytes(255, 255, 255), "test/white");
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        Paint();
        EXPECT_TRUE(Near(At(c.x, c.y), 255, 255, 255)) << At(c.x, c.y);
        EXPECT_TRUE(Near(At(c.emptyX, c.emptyY), 0, 0, 0)) << At(c.emptyX, c.emptyY);
        // Removed before the next case paints; otherwise its white would cover the pixel that must
        // be empty there.
        engine.Destroy(image.gameObject());
    }
}

TEST_F(Painting, ButtonsLookPressedAndDisabled) {
    // 300 units are about 36 pixels, and offsets of 200 and 400 units are about 24 and 48. The
    // three pictures therefore do not overlap, and each can be read at its centre.
    Image& enabled = Picture({-200, 0}, {300, 300}, Color::Bytes(200, 200, 200));
    enabled.gameObject().AddComponent<Button>();
    Image& disabled = Picture({200, 0}, {300, 300}, Color::Bytes(200, 200, 200));
    disabled.gameObject().AddComponent<Button>().interactable = false;
    Image& pressed = Picture({0, 400}, {300, 300}, Color::Bytes(200, 200, 200));
    pressed.gameObject().AddComponent<Button>().SetPressed(true);
    Paint();
    const int enabledX = 45 - 24, disabledX = 45 + 24;
    EXPECT_TRUE(Near(At(enabledX, 80), 200, 200, 200)) << At(enabledX, 80);
    // 0.6 of the colour at half strength over black.
    EXPECT_TRUE(Near(At(disabledX, 80), 60, 60, 60, 8)) << At(disabledX, 80);
    // The pressed look darkens to 0.78 of the colour, 200 × 0.78 = 156, and stays opaque.
    EXPECT_TRUE(Near(At(45, 80 - 48), 156, 156, 156, 8)) << At(45, 32);
}

// A sliced picture keeps its corners' size at any size (and reaches beyond
// its rectangle by its outset); the edges and the middle stretch.
TEST_F(Painting, SlicedPicturesKeepTheirCornersAtAnySize) {
    // 20 × 20: red corners of 8, green edges, a blue middle of 4.
    const auto quilt = [](PixelInsets outset) {
        // The buffer starts with every byte at 255 and the loop writes only the three colour
        // bytes, so the picture stays fully opaque.
        Bitmap b{20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 255), {8, 8, 8, 8}, outset};
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // True for 0 to 7 and 12 to 19, which leaves 8 to 11 as the middle. Both true is a
                // corner, exactly one is an edge, none is the middle.
                const bool edgeX = x < 8 || x >= 12, edgeY = y < 8 || y >= 12;
                std::uint8_t* p = &b.rgba[(y * 20 + x) * 4];
                p[0] = edgeX && edgeY ? 255 : 0;
                p[1] = edgeX != edgeY ? 255 : 0;
                p[2] = !edgeX && !edgeY ? 255 : 0;
            }
        }
        return b;
    };
    // The registered functions hold quilt by reference, so the pictures must be asked for before
    // this test's body ends.
    engine.resources().RegisterSprite("test/quilt", [&] { return quilt({}); });
    engine.resources().RegisterSprite("test/quilt_out", [&] { return quilt({4, 4, 4, 4}); });
    struct Case {
        const char* sprite;
        int grow;  // pixels the picture reaches beyond the rectangle
    };
    for (const Case& c : {Case{"test/quilt", 0}, Case{"test/quilt_out", 4}}) {
        SCOPED_TRACE(c.sprite);
        // 600 × 300 canvas units = 72 × 36 pixels; one picture pixel per output pixel.
        Image& image = Picture({0, 0}, {600, 300}, Color::White(), c.sprite);
        image.type = ImageType::Sliced;
        // The number of output pixels in one canvas unit. With it the 8-pixel border is painted 8
        // pixels wide; another value would scale the corners and move the probes below off their
        // parts.
        image.pixelsPerUnit = 160.0f / 1334.0f;
        Paint();
        // Without an outset the picture covers x 9 to 81 and rows 62 to 98. An outset of 4 widens
        // that to x 5 to 85 and rows 58 to 102.
        const int left = 45 - 36 - c.grow, top = 80 - 18 - c.grow;
        const int right = 45 + 36 + c.grow, bottom = 80 + 18 + c.grow;
        EXPECT_TRUE(Near(At(left + 3, top + 3), 255, 0, 0)) << At(left + 3, top + 3);
        EXPECT_TRUE(Near(At(right - 4, bottom - 4), 255, 0, 0)) << At(right - 4, bottom - 4);
        // Just inside the 8-pixel corner the edge begins, however wide the picture.
        EXPECT_TRUE(Near(At(left + 10, top + 3), 0, 255, 0)) << At(left + 10, top + 3);
        EXPECT_TRUE(Near(At(45, top + 3), 0, 255, 0)) << At(45, top + 3);
        EXPECT_TRUE(Near(At(left + 3, 80), 0, 255, 0)) << At(left + 3, 80);
        EXPECT_TRUE(Near(At(45, 80), 0, 0, 255)) << At(45, 80);
        EXPECT_TRUE(Near(At(left - 1, 80), 0, 0, 0)) << "nothing beyond the outset";
        // The next case paints at the same place and expects black just outside its own edge.
        engine.Destroy(image.gameObject());
    }
}

// A button's own image shows its pressed or disabled picture in those
// states; pressed, its contents sink with its face.
TEST(DrawList, ButtonsSwapToTheirStatePictures) {
    struct Case {
        const char* name;
        bool interactable;
        bool pressed;
        const char* swapPressed;
        const char* swapDisabled;
        const char* shown;
    };
    const Case cases[] = {
        {"resting", true, false, "p", "d", "face"},
        {"pressed", true, true, "p", "d", "p"},
        {"disabled", false, false, "p", "d", "d"},
        {"pressed without a picture for it", true, true, "", "", "face"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen has the canvas's own size, so a distance in canvas units can be compared
        // directly with one in the draw list.
        Engine e(EngineOptions{1, {750.0f, 1334.0f}});
        GameObject& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        GameObject& o = e.CreateObject("Btn", &canvas);
        o.AddComponent<Image>("face", Vec2{200, 100});
        auto& button = o.AddComponent<Button>();
        button.interactable = c.interactable;
        button.SetPressed(c.pressed);
        // Set after SetPressed on purpose or not, the order does not matter to the result: the
        // picture is chosen when the draw list is built.
        button.pressedSprite = c.swapPressed;
        button.disabledSprite = c.swapDisabled;
        button.pressedChildOffset = {0, -10};
        // A label on the button keeps its own look.
        GameObject& child = e.CreateObject("Icon", &o);
        child.AddComponent<Image>("icon", Vec2{50, 50});
        std::vector<std::string> sprites;
        float faceY = 0, iconY = 0;
        // Items come in painting order, so the button's face is listed before the icon on it, and
        // the names can be compared as a sequence.
        for (const auto& item : desktop::BuildDrawList(e)) {
            if (item.kind != desktop::DrawKind::Quad) continue;
            sprites.push_back(item.sprite);
            (item.sprite == "icon" ? iconY : faceY) = item.center.y;
        }
        // The icon must keep its name in every case: the swap touches the button's own image and
        // not its children.
        EXPECT_EQ(sprites, (std::vector<std::string>{c.shown, "icon"}));
        // One canvas unit is one pixel here; screen y grows downwards.
        EXPECT_FLOAT_EQ(iconY - faceY, c.pressed && c.interactable ? 10.0f : 0.0f);
    }
}

// Three ways of being hidden at the same pixel: an inactive object, a tint with zero alpha, and a
// disabled component on an active object. If any one of them were painted, the centre would not be
// black.
TEST_F(Painting, InactiveAndTransparentThingsAreNotPainted) {
    Sprite({0, 0, 0}, Color::Bytes(255, 0, 0)).gameObject().SetActive(false);
    Sprite({0, 0, 1}, Color(0, 1, 0, 0));
    Image& hidden = Picture({0, 0}, {100, 100}, Color::Bytes(0, 0, 255));
    hidden.SetEnabled(false);
    Paint();
    EXPECT_TRUE(Near(At(45, 80), 0, 0, 0)) << At(45, 80);
}

TEST_F(Painting, ParticleBurstsShowWhilePlaying) {
    GameObject& o = engine.CreateObject("Burst");
    auto& burst = o.AddComponent<ParticleSystem>();
    burst.playOnAwake = false;
    burst.startColor = Color::Bytes(255, 200, 0);
    burst.startSpeed = 0.0f;  // stay at the centre
    burst.startSize = 3.0f;
    // Stop(true) also removes the particles already in the air, as the black centre after the next
    // Paint shows.
    burst.Stop(true);  // it played on awake, with the defaults
    Paint();
    EXPECT_TRUE(Near(At(45, 80), 0, 0, 0));
    // Paint steps the engine before it captures, so the burst has one frame to appear. At speed 0
    // the particles stay on the tested pixel.
    burst.Play();
    Paint();
    EXPECT_TRUE(Near(At(45, 80), 255, 200, 0, 12)) << At(45, 80);
    burst.Stop(true);
    Paint();
    EXPECT_TRUE(Near(At(45, 80), 0, 0, 0));
}

class Texts : public Painting {
  protected:
    // Counts light pixels by their red channel in a box whose right and bottom ends are excluded.
    // The mask grows row by row and is not cleared, so pass an empty one; two masks of the same
    // box can then be compared index by index.
    int Inked(int x0, int y0, int x1, int y1, std::vector<bool>* mask = nullptr) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const bool ink = At(x, y).r > 100;
                n += ink;
                if (mask) mask->push_back(ink);
            }
        }
        return n;
    }
};

TEST_F(Texts, ChineseGlyphsHaveTheirOwnShapes) {
    GameObject& o = engine.CreateObject("Label", &Canvas());
    auto& text = o.AddComponent<Text>("中", 400, Vec2{700, 500});
    Paint();
    std::vector<bool> zhong, wen;
    const int a = Inked(0, 40, 90, 120, &zhong);
    // The same label is reused, so size, place and box are equal and only the glyph can make the
    // two masks differ.
    text.text = "文";
    Paint();
    const int b = Inked(0, 40, 90, 120, &wen);
    // Both glyphs are drawn (not blank) and are different shapes (not the
    // same box a font shows for characters it lacks).
    EXPECT_GT(a, 60);
    EXPECT_GT(b, 60);
    int differ = 0;
    // Both masks cover the same box of 90 × 80 pixels, so equal indices mean the same pixel.
    for (std::size_t i = 0; i < zhong.size() && i < wen.size(); ++i) differ += zhong[i] != wen[i];
    EXPECT_GT(differ, 60);
}

TEST_F(Texts, AlignmentPlacesTheTextInItsBox) {
    GameObject& o = engine.CreateObject("Label", &Canvas());
    // The box is about 84 pixels wide, nearly the whole screen, and the three strokes fill only a
    // small part of it. Aligned to one side, they leave the outer third on the other side empty.
    auto& text = o.AddComponent<Text>("III", 200, Vec2{700, 300});
    text.alignment = TextAnchor::MiddleLeft;
    Paint();
    EXPECT_GT(Inked(0, 60, 30, 100), 0);
    EXPECT_EQ(Inked(60, 60, 90, 100), 0);
    text.alignment = TextAnchor::MiddleRight;
    Paint();
    EXPECT_EQ(Inked(0, 60, 30, 100), 0);
    EXPECT_GT(Inked(60, 60, 90, 100), 0);
}

TEST_F(Texts, AShadowIsPaintedUnderTheTextAtItsDistance) {
    // A middle grey separates the three: the white text lies above 200, the shadow below 100, and
    // the background at 128 counts as neither.
    camera->backgroundColor = Color::Bytes(128, 128, 128);
    GameObject& o = engine.CreateObject("Label", &Canvas());
    auto& text = o.AddComponent<Text>("I", 400, Vec2{700, 500});
    // Counts pixels darker than the background in columns x0 up to but not including x1, over the
    // full height.
    const auto darkened = [this](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < 160; ++y) {
            for (int x = x0; x < x1; ++x) n += At(x, y).r < 100;
        }
        return n;
    };
    Paint();
    ASSERT_EQ(darkened(0, 90), 0) << "no shadow by default";
    text.shadowColor = Color::Black();
    // 80 canvas units are about 9.6 pixels, and a negative y points down. The stroke stands near x
    // 45, so the columns left of 40 must stay free of shadow.
    text.shadowDistance = {80.0f, -80.0f};  // right and down, about 10 pixels
    Paint();
    EXPECT_GT(darkened(45, 90), 20) << "the shadow shows right of the stroke";
    EXPECT_EQ(darkened(0, 40), 0) << "and not on the other side";
    int white = 0;
    for (int y = 40; y < 120; ++y) {
        // The columns 38 to 51 hold the stroke itself. A shadow painted after the text would
        // darken part of it.
        for (int x = 38; x < 52; ++x) white += At(x, y).r > 200;
    }
    EXPECT_GT(white, 20) << "the text itself stays on top";
    // Only the text's alpha changes; the shadow colour stays opaque black, so the shadow has to
    // take the text's alpha into account.
    text.color.a = 0.0f;
    Paint();
    EXPECT_EQ(darkened(0, 90), 0) << "a hidden text hides its shadow";
}

TEST_F(Texts, WorldTextIsTintedAndFollowsItsObject) {
    GameObject& o = engine.CreateObject("Number");
    // 4 units up is pixel row 40, and the digit is about 20 pixels high, so rows 30 to 50 hold it.
    // Text that ignored its object's position would show near row 80 instead.
    o.SetLocalPosition({0, 4, 0});
    auto& t = o.AddComponent<TextMesh>("8", 200);  // 2 units = 20 pixels high
    t.color = Color::Bytes(255, 0, 0);
    Paint();
    int red = 0;
    for (int y = 30; y < 50; ++y) {
        // A low green value is asked for as well, since white text would pass a test of red alone.
        for (int x = 35; x < 55; ++x) red += At(x, y).r > 100 && At(x, y).g < 60;
    }
    EXPECT_GT(red, 10);
    EXPECT_EQ(Inked(0, 70, 90, 160), 0) << "nothing near the origin";
}

TEST(DrawList, InterfaceElementsAreDrawnWhereTheyCatchClicks) {
    engine::Engine e(engine::EngineOptions{1, {450.0f, 800.0f}});
    GameObject& root = e.CreateObject("Canvas");
    auto& canvas = root.AddComponent<engine::Canvas>();
    GameObject& panel = e.CreateObject("Panel", &root);
    panel.SetLocalPosition({40, -120, 0});
    // Uneven scales on both levels and an off-centre pivot make a dropped factor visible.
    // Multiplied, the scales are 0.5 × 1.5 = 0.75 and 2 × 0.75 = 1.5, so the 200 × 80 image
    // becomes 150 × 120 canvas units.
    panel.SetLocalScale({0.5f, 2.0f, 1});
    GameObject& button = e.CreateObject("Button", &panel);
    button.SetLocalPosition({-60, 30, 0});
    button.SetLocalScale({1.5f, 0.75f, 1});
    auto& image = button.AddComponent<Image>("", Vec2{200, 80});
    image.pivot = {0.25f, 1.0f};
    e.Step(1.0f / 60.0f);
    const auto items = desktop::BuildDrawList(e);
    ASSERT_FALSE(items.empty());
    // The canvas holds a single image, which makes it the last item of the list.
    const desktop::DrawItem& drawn = items.back();
    Vec2 min, max;
    image.CanvasRect(min, max);
    const Vec2 a = canvas.CanvasToScreen(min), b = canvas.CanvasToScreen(max);
    EXPECT_NEAR(drawn.center.x, (a.x + b.x) / 2, 0.01f);
    // CanvasToScreen counts y from the bottom and the draw list from the top, so the value is
    // taken from the screen height of 800.
    EXPECT_NEAR(drawn.center.y, 800 - (a.y + b.y) / 2, 0.01f);
    EXPECT_NEAR(drawn.size.x, b.x - a.x, 0.01f);
    EXPECT_NEAR(drawn.size.y, b.y - a.y, 0.01f);
}

TEST(DrawList, WorldTextAnchorsPickTheAlignment) {
    engine::Engine e(engine::EngineOptions{1, {90.0f, 160.0f}});
    e.CreateObject("Main Camera").AddComponent<Camera>();
    auto& t = e.CreateObject("Number").AddComponent<TextMesh>("8", 100);
    struct Case {
        TextMeshAnchor anchor;
        int hAlign;
        int vAlign;
    };
    // The expected numbers count from the left and from the top: 0, 1 and 2 are left, centre and
    // right for hAlign, and top, middle and bottom for vAlign.
    for (const Case c :
         {Case{TextMeshAnchor::MiddleCenter, 1, 1}, Case{TextMeshAnchor::MiddleLeft, 0, 1},
          Case{TextMeshAnchor::MiddleRight, 2, 1}, Case{TextMeshAnchor::UpperCenter, 1, 0},
          Case{TextMeshAnchor::LowerCenter, 1, 2}}) {
        t.anchor = c.anchor;
        e.Step(1.0f / 60.0f);
        // Built anew for each case, because a list keeps the alignment from the moment it was
        // made.
        const auto items = desktop::BuildDrawList(e);
        ASSERT_FALSE(items.empty());
        const desktop::DrawItem& text = items.back();
        ASSERT_EQ(text.kind, desktop::DrawKind::Text);
        EXPECT_EQ(text.hAlign, c.hAlign) << static_cast<int>(c.anchor);
        EXPECT_EQ(text.vAlign, c.vAlign) << static_cast<int>(c.anchor);
    }
}

TEST(DrawListDigest, ChangesExactlyWhenTheFrameWould) {
    engine::Engine e(engine::EngineOptions{1, {90.0f, 160.0f}});
    GameObject& cam = e.CreateObject("Main Camera");
    cam.AddComponent<Camera>();
    GameObject& o = e.CreateObject("Sprite");
    auto& s = o.AddComponent<SpriteRenderer>("x");
    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& label = e.CreateObject("Label", &canvas);
    auto& text = label.AddComponent<Text>("Score", 40);
    e.Step(1.0f / 60.0f);
    // Each call builds the list again from the scene as it stands, so a changed field shows up
    // without another step.
    const auto digest = [&] { return desktop::Digest(desktop::BuildDrawList(e)); };
    const auto first = digest();
    e.Step(1.0f / 60.0f);
    EXPECT_EQ(digest(), first) << "a still scene gives the same picture";
    text.text = "Score 1";
    EXPECT_NE(digest(), first);
    text.text = "Score";
    // Going back to the old text must give the old digest: it depends on what is drawn and not on
    // how often the scene was changed.
    EXPECT_EQ(digest(), first);
    s.color.a = 0.5f;
    EXPECT_NE(digest(), first);
    // The alpha is restored first, so the move alone must account for the difference checked next.
    s.color.a = 1.0f;
    o.SetLocalPosition({0.5f, 0, 0});
    EXPECT_NE(digest(), first);
}

}  // namespace
