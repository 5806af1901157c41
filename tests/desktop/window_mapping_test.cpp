// Letterboxing the 9:16 picture into any window, pointer positions from the
// window (HiDPI included) to the engine's screen pixels, finger numbering,
// and the renderer choice.
#include <gtest/gtest.h>

#include "platform/desktop/letterbox.hpp"
#include "platform/desktop/pointer_slots.hpp"
#include "platform/desktop/renderer_choice.hpp"

namespace {

using desktop::FitViewport;
using desktop::Viewport;

TEST(Letterbox, FitsTheLargestCentredPortraitRectangle) {
    struct Case {
        int w, h;
        Viewport expected;
    };
    // Sizes and offsets round down. For 1920 by 1080 the width is 1080 * 9 / 16 = 607.5, so 607,
    // and the left bar is (1920 - 607) / 2 = 656.5, so 656. A window without width gives an
    // all-zero rectangle.
    const Case cases[] = {
        {450, 800, {0, 0, 450, 800}},     // exactly 9:16
        {900, 800, {225, 0, 450, 800}},   // too wide: bars left and right
        {450, 1000, {0, 100, 450, 800}},  // too tall: bars above and below
        {1920, 1080, {656, 0, 607, 1080}}, {0, 800, {0, 0, 0, 0}},  // minimised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(FitViewport(c.w, c.h), c.expected);
    }
}

TEST(Letterbox, WindowPointsMapToScreenPixelsFromTheBottomLeft) {
    // A HiDPI window: 450 × 500 units, 900 × 1000 pixels, picture 562 × 1000
    // in the middle.
    const Viewport vp = FitViewport(900, 1000);
    // The inner parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    ASSERT_EQ(vp, (Viewport{169, 0, 562, 1000}));
    const engine::Vec2 window{450, 500}, output{900, 1000};
    const auto map = [&](float x, float y) {
        return desktop::WindowToScreen({x, y}, window, output, vp);
    };
    // x: 225 units are pixel 450, less the bar of 169 gives 281. y: 250 units are pixel 500 from
    // the top, and 1000 - 500 is 500 from the bottom.
    const engine::Vec2 centre = map(225, 250);
    EXPECT_FLOAT_EQ(centre.x, 281);
    EXPECT_FLOAT_EQ(centre.y, 500);
    // 84.5 units are pixel 169, exactly the picture's left edge, so x is 0. The window's top
    // becomes 1000 because y counts upwards.
    const engine::Vec2 topLeft = map(84.5f, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 1000);
    EXPECT_TRUE(desktop::InsideScreen(centre, vp));
    // 20 units are pixel 40, which maps to x = 40 - 169 = -129. The mapping does not clamp, so
    // InsideScreen can tell a press on the bar.
    EXPECT_FALSE(desktop::InsideScreen(map(20, 250), vp)) << "a press on the bar";
}

TEST(PointerSlots, EachContactGetsTheLowestFreeFinger) {
    desktop::PointerSlots slots;
    EXPECT_EQ(slots.Acquire(101), 0);
    EXPECT_EQ(slots.Acquire(102), 1);
    EXPECT_EQ(slots.Acquire(101), std::nullopt) << "already down";
    EXPECT_EQ(slots.Release(101), 0);
    // The mouse shares the numbers with the fingers. It takes 0, freed by contact 101, while 102
    // keeps its 1: a number stays fixed as long as its contact is down.
    EXPECT_EQ(slots.Acquire(desktop::PointerSlots::kMouse), 0) << "the freed number is reused";
    EXPECT_EQ(slots.Find(102), 1);
    // Releasing a contact that is not down yields nullopt and no number, so callers must check the
    // result.
    EXPECT_EQ(slots.Release(999), std::nullopt);
}

TEST(RendererChoice, SettingAndSoftwareOpenGlAreRecognised) {
    EXPECT_EQ(desktop::ParseRendererKind("software"), desktop::RendererKind::Software);
    EXPECT_EQ(desktop::ParseRendererKind("GPU"), desktop::RendererKind::Gpu);
    EXPECT_EQ(desktop::ParseRendererKind(""), desktop::RendererKind::Auto);
    EXPECT_TRUE(desktop::IsSoftwareGlName("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(desktop::IsSoftwareGlName("Software Rasterizer"));
    EXPECT_FALSE(desktop::IsSoftwareGlName("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
}

TEST(RendererChoice, TheWindowIsMadeWithTheFlagsItsRendererNeeds) {
    using desktop::RendererKind;
    struct Case {
        const char* name;
        RendererKind kind;
        bool gpuDevice;
        const char* driverHint;
        bool opengl;
    };
    // A named driver outranks both other inputs: "OpenGL" sets the flag without a GPU, and
    // "opengles2" clears it even when the GPU was asked for. With no driver named, an explicit
    // kind decides, and the device matters for Auto alone.
    const Case cases[] = {
        {"software", RendererKind::Software, true, "", false},
        {"gpu asked for", RendererKind::Gpu, false, "", true},
        {"auto with a GPU", RendererKind::Auto, true, "", true},
        {"auto without a GPU: the software renderer", RendererKind::Auto, false, "", false},
        {"OpenGL named by SDL_RENDER_DRIVER", RendererKind::Auto, false, "OpenGL", true},
        {"another driver named", RendererKind::Gpu, true, "opengles2", false},
        {"software named", RendererKind::Auto, true, "software", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Uint32 flags = desktop::RendererWindowFlags(c.kind, c.gpuDevice, c.driverHint);
        // Tests the one bit, leaving RendererWindowFlags free to set others.
        EXPECT_EQ((flags & SDL_WINDOW_OPENGL) != 0, c.opengl);
    }
}

}  // namespace
