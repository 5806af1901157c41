// The window's place between runs: what is stored, and where the next run
// opens on the screens connected then.
#include "platform/desktop/window_geometry.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/store/settings_store.hpp"

namespace {

using desktop::PlaceWindow;
using desktop::WindowGeometry;
using desktop::WindowPlacement;
using desktop::WindowRect;

// The first load shows that an empty store yields nullopt and not a zero rectangle. The second
// compares the whole value, so the maximised flag has to survive along with the place and size.
TEST(WindowGeometry, StoredAndReadBack) {
    engine::SettingsStore store;
    EXPECT_EQ(desktop::LoadWindowGeometry(store), std::nullopt) << "a first run has none";
    const WindowGeometry g{{120, 80, 500, 900}, true};
    desktop::SaveWindowGeometry(store, g);
    EXPECT_EQ(desktop::LoadWindowGeometry(store), g);
}

TEST(WindowGeometry, DamagedValuesAreIgnored) {
    struct Case {
        const char* name;
        int w, h;
        bool dropX;
    };
    for (const Case& c :
         {Case{"no width", 0, 900, false}, Case{"negative height", 500, -3, false},
          Case{"absurd size", 500, 2000000, false}, Case{"a key missing", 500, 900, true}}) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so that no key from an earlier one can fill a gap.
        engine::SettingsStore store;
        desktop::SaveWindowGeometry(store, {{10, 10, c.w, c.h}, false});
        // This case has a valid size, 500 by 900, so the missing x is what must make the load
        // fail. A partly stored place counts as none.
        if (c.dropX) store.DeleteKey(desktop::kWindowXKey);
        EXPECT_EQ(desktop::LoadWindowGeometry(store), std::nullopt);
    }
}

TEST(WindowGeometry, OpensWhereItWasLeftWhileThatIsOnAScreen) {
    const std::vector<WindowRect> oneScreen{{0, 0, 1920, 1050}};
    // All screens share one coordinate space: the second begins at x 1920, so a window stored at x
    // 2000 lies 80 pixels into it.
    const std::vector<WindowRect> twoScreens{{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
    struct Case {
        const char* name;
        std::optional<WindowGeometry> stored;
        std::vector<WindowRect> screens;
        // Mind the order: a placement lists width and height before x and y, while a WindowRect
        // starts with x and y. The stored {300, 100, 500, 880} thus becomes {500, 880, 300, 100}.
        // An x and y of nullopt mean that no stored position is used.
        WindowPlacement expected;
    };
    // A bad position drops the position but keeps the size. At x 1900 just 20 of 450 columns would
    // show, which is too few; at x -200 there are 250 left, which is enough. A y of -200 is
    // refused although 600 rows would show, because the title bar is out of reach.
    const Case cases[] = {
        {"first run: the default size, centred",
         std::nullopt,
         oneScreen,
         {450, 800, std::nullopt, std::nullopt, false}},
        {"as it was left",
         WindowGeometry{{300, 100, 500, 880}, false},
         oneScreen,
         {500, 880, 300, 100, false}},
        {"maximised, with its normal place for later",
         WindowGeometry{{300, 100, 500, 880}, true},
         oneScreen,
         {500, 880, 300, 100, true}},
        {"on the second screen",
         WindowGeometry{{2000, 50, 450, 800}, false},
         twoScreens,
         {450, 800, 2000, 50, false}},
        {"the second screen is gone: centred",
         WindowGeometry{{2000, 50, 450, 800}, false},
         oneScreen,
         {450, 800, std::nullopt, std::nullopt, false}},
        {"title bar above the screen",
         WindowGeometry{{300, -200, 450, 800}, false},
         oneScreen,
         {450, 800, std::nullopt, std::nullopt, false}},
        {"only a sliver on the screen",
         WindowGeometry{{1900, 100, 450, 800}, false},
         oneScreen,
         {450, 800, std::nullopt, std::nullopt, false}},
        {"partly off to the left but reachable",
         WindowGeometry{{-200, 100, 450, 800}, false},
         oneScreen,
         {450, 800, -200, 100, false}},
        {"larger than any screen today",
         WindowGeometry{{0, 0, 3000, 2000}, false},
         oneScreen,
         {1920, 1050, 0, 0, false}},
        {"smaller than the smallest window",
         WindowGeometry{{10, 10, 50, 60}, false},
         oneScreen,
         {180, 320, 10, 10, false}},
        {"no screen known: size only",
         WindowGeometry{{10, 10, 450, 800}, false},
         {},
         {450, 800, std::nullopt, std::nullopt, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 450 by 800 is the default size for a first run and 180 by 320 the smallest allowed. A
        // stored 50 by 60 is raised to that minimum, and 3000 by 2000 is cut to the screen's 1920
        // by 1050.
        const WindowPlacement p = PlaceWindow(c.stored, 450, 800, 180, 320, c.screens);
        EXPECT_EQ(p.w, c.expected.w);
        EXPECT_EQ(p.h, c.expected.h);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.maximized, c.expected.maximized);
    }
}

}  // namespace
