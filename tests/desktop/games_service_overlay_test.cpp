// The games service's screens as the player sees them: every row inside the
// panel, the screen's own texts in the player's language, and the back key
// closing it.
#include "platform/games_service/games_service_overlay.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/fonts.hpp"
#include "platform/desktop/frame_capture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"
#include "platform/ui/text.hpp"

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

class OverlayScreen : public ::testing::Test {
  protected:
    // Half the canvas: 375 × 667 pixels, the panel spans x 37..338.
    OverlayScreen() : e(engine::EngineOptions{1, {375.0f, 667.0f}}) {}

    void Paint() {
        e.Step(1.0f / 60.0f);
        std::string error;
        frame = desktop::CaptureFrame(e, fonts, error);
        ASSERT_TRUE(frame) << error;
    }
    // Pixels of the ink (dark text on the light card; the shade beyond the
    // card is near black) in the box.
    int Ink(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch);
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t v = row[x];
                const auto inky = [](std::uint32_t c) { return c > 30 && c < 150; };
                n += inky((v >> 16) & 0xFF) && inky((v >> 8) & 0xFF) && inky(v & 0xFF);
            }
        }
        return n;
    }
    std::string TextAt(const std::string& path) const {
        const engine::GameObject* o = e.Find(path);
        const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    engine::Engine e;
    desktop::Fonts fonts;
    desktop::SurfacePtr frame;
};

TEST_F(OverlayScreen, RowsStayInsideThePanel) {
    struct Case {
        const char* name;
        Lines lines;
    };
    const Case cases[] = {
        {"six modes",
         {{"Plus One", "1234567"},
          {"Match Two", "-"},
          {"Add Three", "88"},
          {"Merge Seven", "2147483647"},
          {"Make Ten", "5"},
          {"2N", "65536"}}},
        {"Chinese titles", {{"加一", "1234567"}, {"融七", "2147483647"}}},
        {"many rows",
         {{"A", "1"},
          {"B", "2"},
          {"C", "3"},
          {"D", "4"},
          {"E", "5"},
          {"F", "6"},
          {"G", "7"},
          {"H", "8"},
          {"I", "9"},
          {"J", "10"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ShowOverlay(engine::kLeaderboardsOverlayName,
                            engine::LeaderboardsTexts(false, true), c.lines);
        Paint();
        // Nothing light between the panel's sides and the window's edges.
        EXPECT_EQ(Ink(0, 150, 26, 520), 0) << "a name spills out on the left";
        EXPECT_EQ(Ink(350, 150, 375, 520), 0) << "a value spills out on the right";
        // Names on the left half, values on the right half, all of them.
        EXPECT_GT(Ink(30, 180, 120, 440), 0);
        EXPECT_GT(Ink(260, 180, 346, 440), 0);
        // The rows end above the close button (canvas y −300, pixel row 483).
        EXPECT_EQ(Ink(30, 440, 120, 470), 0) << "rows run into the note or the button";
    }
}

TEST_F(OverlayScreen, TextsFollowTheLanguage) {
    struct Case {
        bool chinese;
        bool signedIn;
        const char* title;
        const char* note;
        const char* close;
    };
    for (const Case& c : {Case{false, false, "Leaderboards", "Not signed in", "Close"},
                          Case{true, false, "排行榜", "未登录", "关闭"},
                          Case{true, true, "排行榜", "<none>", "关闭"}}) {
        SCOPED_TRACE(c.title);
        engine::ShowOverlay(engine::kLeaderboardsOverlayName,
                            engine::LeaderboardsTexts(c.chinese, c.signedIn), {{"加一", "-"}});
        e.Step(1.0f / 60.0f);
        const std::string panel = std::string(engine::kLeaderboardsOverlayName) + "/Panel/";
        EXPECT_EQ(TextAt(panel + "Title"), c.title);
        EXPECT_EQ(TextAt(panel + "Note"), c.note);
        EXPECT_EQ(TextAt(panel + engine::kCloseOverlayButtonName + "/Text"), c.close);
    }
    engine::ShowOverlay(engine::kAchievementsOverlayName, engine::AchievementsTexts(true), {});
    e.Step(1.0f / 60.0f);
    EXPECT_EQ(TextAt(std::string(engine::kAchievementsOverlayName) + "/Panel/Note"), "暂无成就");
}

TEST_F(OverlayScreen, TheBackKeyClosesIt) {
    engine::ShowOverlay(engine::kLeaderboardsOverlayName, engine::LeaderboardsTexts(false, true),
                        {{"Plus One", "10"}});
    e.Step(1.0f / 60.0f);
    e.Step(1.0f / 60.0f);
    ASSERT_NE(e.Find(engine::kLeaderboardsOverlayName), nullptr) << "it stays without a key";
    e.input().KeyDown(engine::Key::Escape);
    e.Step(1.0f / 60.0f);
    e.input().KeyUp(engine::Key::Escape);
    e.Step(1.0f / 60.0f);
    EXPECT_EQ(e.Find(engine::kLeaderboardsOverlayName), nullptr);
}

}  // namespace
