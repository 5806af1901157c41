// Stored display options: what a missing, good or damaged value reads as, the
// speed switch's steps, and the dark theme's recolouring of a built scene
// (surfaces and ink change; pictures, tiles and buttons' own colours stay).
#include "presentation/display_options.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_style.hpp"
#include "platform/ui/text.hpp"
#include "presentation/theme.hpp"

namespace {

using presentation::DisplayOptions;

// Follows the display choices from raw stored integers to their effect on the engine. The first
// test writes keys and reads them back as DisplayOptions, and the second steps the speed and
// applies it to the engine's clock. The last two store a theme choice and run ApplyTheme over
// objects built by hand. Settings are the link throughout, so a test stores its keys before it
// calls the code that acts on them.
TEST(DisplayOptions, StoredValuesReadAsChoicesOrDefaults) {
    struct Case {
        const char* name;
        std::optional<int> palette, theme, speed;
        DisplayOptions expected;
    };
    // Each value is judged on its own: in "speed not offered" the 75 falls back to 100 while the
    // palette's 1 still counts. A switch is on only for 1, so both 7 and -1 read as off.
    const Case cases[] = {
        {"nothing stored", {}, {}, {}, {false, false, 100}},
        {"all on", 1, 1, 200, {true, true, 200}},
        {"slow", 0, 0, 50, {false, false, 50}},
        {"one and a half", 0, 1, 150, {false, true, 150}},
        {"damaged switches", 7, -1, 100, {false, false, 100}},
        {"speed not offered", 1, 0, 75, {true, false, 100}},
        {"speed zero", 0, 0, 0, {false, false, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine e;
        auto& prefs = e.prefs();
        if (c.palette) prefs.SetInt(presentation::kTilePaletteKey, *c.palette);
        if (c.theme) prefs.SetInt(presentation::kDarkThemeKey, *c.theme);
        // The test is for presence, not for the number, so "speed zero" really stores 0, while an
        // empty optional leaves the key unwritten.
        if (c.speed) prefs.SetInt(presentation::kAnimationSpeedKey, *c.speed);
        const DisplayOptions read = presentation::ReadDisplayOptions(prefs);
        EXPECT_EQ(read.colourBlindTiles, c.expected.colourBlindTiles);
        EXPECT_EQ(read.darkTheme, c.expected.darkTheme);
        EXPECT_EQ(read.animationSpeed, c.expected.animationSpeed);
    }
}

TEST(DisplayOptions, SpeedSwitchStepsRoundAndApplyOnlyToPlayScenes) {
    // Pairs of current and next speed. 200 wraps to 50, and 75, which is no step of the switch,
    // goes to 50 as well.
    const int steps[][2] = {{50, 100}, {100, 150}, {150, 200}, {200, 50}, {75, 50}};
    for (const auto& s : steps) EXPECT_EQ(presentation::NextAnimationSpeed(s[0]), s[1]) << s[0];

    engine::Engine e;
    presentation::StoreDisplayOptions(e.prefs(), {false, false, 200});
    presentation::ApplyAnimationSpeed(e, true);
    EXPECT_FLOAT_EQ(e.time().animationScale, 2.0f);
    // 200 is still stored here, yet the scale must return to 1, so a play scene's speed does not
    // carry over into other scenes.
    presentation::ApplyAnimationSpeed(e, false);
    EXPECT_FLOAT_EQ(e.time().animationScale, 1.0f);
}

TEST(DisplayOptions, DarkThemeRecoloursSurfacesAndInkOnly) {
    const engine::Color paper = engine::Color::Bytes(250, 244, 232);
    const engine::Color ink = engine::Color::Bytes(64, 58, 74);
    const engine::Color accent = engine::Color::Bytes(242, 140, 40);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        engine::Engine e;
        e.prefs().SetInt(presentation::kDarkThemeKey, dark ? 1 : 0);
        auto& camera = e.CreateObject("Cam").AddComponent<engine::Camera>();
        auto& background = e.CreateObject("Bg").AddComponent<engine::Image>("");
        background.color = paper;
        auto& button = e.CreateObject("Btn").AddComponent<engine::Image>("");
        // This picture differs from the background only in its name and colour; both have an empty
        // sprite name, so that alone cannot decide what turns dark.
        button.color = accent;
        // A picture tinted white keeps its own colours.
        auto& icon = e.CreateObject("Icon").AddComponent<engine::Image>("Sprites/icon/soundon");
        auto& label = e.CreateObject("Label").AddComponent<engine::Text>();
        label.color = ink;
        const engine::Color backdrop = camera.backgroundColor;

        presentation::ApplyTheme(e);
        // Comparing with dark covers both runs in one line: the colour must change in the dark run
        // and must not in the light one.
        EXPECT_EQ(camera.backgroundColor != backdrop, dark);
        EXPECT_EQ(background.color != paper, dark);
        EXPECT_EQ(label.color != ink, dark);
        EXPECT_EQ(button.color, accent);
        EXPECT_EQ(icon.color, engine::Color::White());
        if (dark) {
            EXPECT_EQ(background.color, presentation::DarkCounterpart(paper, false));
            EXPECT_EQ(label.color, presentation::DarkCounterpart(ink, true));
        }
    }
}

// Parts that outlive a scene (the library's panels) carry both looks: the
// theme pass of each scene sets them either way, so switching the theme back
// brings them back; kit surfaces turn dark like plain ones.
TEST(DisplayOptions, ThemeReachesLastingPanelsBothWaysAndKitSurfaces) {
    engine::Engine e;
    engine::GameObject& root = e.CreateObject("VelkoUI");
    e.DontDestroyOnLoad(root);
    engine::GameObject& card = e.CreateObject("Card", &root);
    auto& face = card.AddComponent<engine::Image>("");
    // Both looks are recorded on the card here; face.color itself is not set by the test, so the
    // loop sees what the theme pass puts there.
    engine::kit::SetThemedColour(card, engine::kit::kSurface, engine::kit::kDarkSurface, false);
    auto& surface = e.CreateObject("Surface").AddComponent<engine::Image>("");
    engine::kit::MakeSurface(surface).color = engine::kit::kSurface;

    // Light between two dark passes shows that the panel comes back, and ending on dark is what
    // the surface checks after the loop rely on.
    for (const bool dark : {true, false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        e.prefs().SetInt(presentation::kDarkThemeKey, dark ? 1 : 0);
        presentation::ApplyTheme(e);
        EXPECT_EQ(face.color, dark ? engine::kit::kDarkSurface : engine::kit::kSurface);
    }
    EXPECT_EQ(surface.color, presentation::DarkCounterpart(engine::kit::kSurface, false));
    EXPECT_NE(surface.color, engine::kit::kSurface);
}

}  // namespace
