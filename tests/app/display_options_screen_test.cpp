// The display options as the window shows them, through the program's
// screenshots of a seeded Plus One screen: the colour-blind palette changes a
// tile and leaves the backdrop, the dark theme changes the backdrop and leaves
// the tile, the animation speed changes a frame during a move and nothing once
// the move has ended. The choices made on the Setting screen outlast a restart.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "program_run.hpp"

namespace {

namespace fs = std::filesystem;

// Plus One with seed 5 and no teaching panel; "cell 2 3" merges there.
constexpr std::uint64_t kSeed = 5;
constexpr const char* kOpenPlusOne =
    "pref set FirstEnterGame 1\npref set FirstEnterModel1 1\nmode PlusOne\nscene Model1\nsettle\n";

struct Pixel {
    int r = 0, g = 0, b = 0;
    int DistanceTo(const Pixel& o) const {
        return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
    }
};

struct Picture {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};

    explicit Picture(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    Pixel At(int x, int y) const {
        const auto* p =
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels that differ from other's inside the box.
    int Differing(const Picture& other, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += At(x, y).DistanceTo(other.At(x, y)) > 30;
        }
        return n;
    }
};

// Screen pixel of a world point on a play screen (camera at y -2, half height
// 10.25 units, a 750 × 1334 frame).
struct Point {
    int x, y;
};
Point WorldToPixel(float x, float y) {
    const float unit = 1334.0f / 20.5f;
    return {static_cast<int>(375.0f + x * unit), static_cast<int>(667.0f - (y + 2.0f) * unit)};
}
// Left part of cell [0, 0]'s face, clear of its number; and the backdrop above the board.
const Point kTile = WorldToPixel(-4.2f - 0.55f, 2.2f - 0.3f);
const Point kBackdrop = WorldToPixel(0.0f, 7.6f);

class DisplayOptionsScreen : public ::testing::Test {
  protected:
    // A screenshot after the script (with the option's pref set first).
    Picture Shot(const std::string& prefs, const std::string& steps) {
        const fs::path& dir = run_.NewFolder();
        const fs::path file = dir / "shot.png";
        run_.Run(dir, prefs + kOpenPlusOne + steps + "screenshot " + file.string() + "\n", kSeed);
        Picture picture(file);
        EXPECT_TRUE(picture.surface) << IMG_GetError();
        return picture;
    }
    ProgramRun run_;
};

TEST_F(DisplayOptionsScreen, EachOptionChangesWhatItShouldAndNothingElse) {
    struct Case {
        const char* name;
        const char* pref;
        bool tileChanges;
        bool backdropChanges;
    };
    const Case cases[] = {
        {"colour-blind tiles", "pref set TilePalette 1\n", true, false},
        {"dark theme", "pref set DarkTheme 1\n", false, true},
        {"both", "pref set TilePalette 1\npref set DarkTheme 1\n", true, true},
    };
    const Picture plain = Shot("", "");
    ASSERT_TRUE(plain.surface);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture with = Shot(c.pref, "");
        ASSERT_TRUE(with.surface);
        EXPECT_EQ(with.At(kTile.x, kTile.y).DistanceTo(plain.At(kTile.x, kTile.y)) > 60,
                  c.tileChanges);
        EXPECT_EQ(
            with.At(kBackdrop.x, kBackdrop.y).DistanceTo(plain.At(kBackdrop.x, kBackdrop.y)) > 60,
            c.backdropChanges);
    }
}

TEST_F(DisplayOptionsScreen, SpeedChangesTheMoveButNotWhereItEnds) {
    const Point boardMin = WorldToPixel(-5.3f, 3.3f), boardMax = WorldToPixel(5.3f, -7.3f);
    const Picture normalMid = Shot("", "cell 2 3\nwait 0.15\n");
    ASSERT_TRUE(normalMid.surface);
    // Long enough after the move for every effect to have gone.
    const char* const kAfter = "cell 2 3\nsettle\nwait 3\n";
    const Picture normalEnd = Shot("", kAfter);
    for (const char* speed : {"50", "200"}) {
        SCOPED_TRACE(speed);
        const std::string pref = std::string("pref set AnimationSpeed ") + speed + "\n";
        const Picture mid = Shot(pref, "cell 2 3\nwait 0.15\n");
        const Picture end = Shot(pref, kAfter);
        ASSERT_TRUE(mid.surface && end.surface);
        EXPECT_GT(mid.Differing(normalMid, boardMin.x, boardMin.y, boardMax.x, boardMax.y), 500);
        EXPECT_EQ(end.Differing(normalEnd, boardMin.x, boardMin.y, boardMax.x, boardMax.y), 0);
    }
}

TEST(DisplayOptionsStored, ChoicesOnTheSettingScreenOutlastARestart) {
    ProgramRun run;
    const fs::path& dir = run.NewFolder();
    run.Run(dir,
            "scene Setting\nsettle\nclick PressPaletteBtn\nclick PressThemeBtn\nsettle\n"
            "click PressSpeedBtn\nclick PressSpeedBtn\nclick PressSpeedBtn\nquit\n",
            kSeed);
    const auto lines = run.Run(dir,
                               "pref get TilePalette\npref get DarkTheme\npref get AnimationSpeed\n"
                               "scene Setting\nsettle\ndump\n",
                               kSeed);
    std::vector<nlohmann::json> prefs;
    for (const auto& j : lines) {
        if (j.contains("pref")) prefs.push_back(j["value"]);
    }
    // Three steps from 1×: 1.5×, 2×, then round to 0.5×.
    EXPECT_EQ(prefs, (std::vector<nlohmann::json>{1, 1, 50}));
    const auto dumps = ProgramRun::Dumps(lines);
    ASSERT_EQ(dumps.size(), 1u);
    const auto& texts = dumps[0]["textsByPath"];
    EXPECT_EQ(texts.value("Canvas/PressPaletteBtn/state", ""), "On");
    EXPECT_EQ(texts.value("Canvas/PressThemeBtn/state", ""), "On");
    EXPECT_EQ(texts.value("Canvas/PressSpeedBtn/state", ""), "0.5×");
}

}  // namespace
