// Board operations: the tile under a touch, placing tiles, the drop-in of a
// fresh board and the screenshot file names.
#include "core/tool_utility.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/saving.hpp"
#include "core_fixture.hpp"
#include "platform/engine/touch_area.hpp"

namespace core_test {
namespace {

// Each board test starts from the shared core fixture, fills a grid and calls one ToolUtility
// function on it, while the delay and screenshot tests need no engine and run without it. The
// drop-in tests hang tiles at their starting height, start MoveChess and then advance the engine
// by fixed times, because the landing, the save and the unlocking of input happen during those
// steps and not in the call itself. Their results are read from the data folder, the preferences,
// the global press flag and the touch area.
class ToolUtilityTest : public CoreTest {};

// A tile is hit when both offsets from its centre are below 1 in size: 0.99 hits, exactly 1.0 does
// not. At 1.05 no tile answers, so a touch between two cells selects neither.
TEST_F(ToolUtilityTest, TileUnderATouchStopsShortOfOneUnit) {
    const ChessGrid grid = MakeBoard();
    const engine::Vec3 centre = CommonInitManager::StandardCellCenter(2, 3);
    struct Case {
        float dx, dy;
        bool hit;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, true},  {0.99f, 0.0f, true},  {-0.99f, 0.99f, true},
        {1.0f, 0.0f, false}, {0.0f, -1.0f, false}, {1.05f, 0.0f, false},  // the seam
    };
    for (const Case& c : cases) {
        engine::GameObject* tile =
            ToolUtility::GetObject({centre.x + c.dx, centre.y + c.dy, 0.0f}, grid);
        if (c.hit) {
            EXPECT_EQ(tile, grid[2][3]) << c.dx << "," << c.dy;
        } else {
            EXPECT_EQ(tile, nullptr) << c.dx << "," << c.dy;
        }
    }
    // A point far off the board must give null and not the nearest tile.
    EXPECT_EQ(ToolUtility::GetObjectFromClickPos({-20.0f, 0.0f, 0.0f}, grid), nullptr);
}

TEST_F(ToolUtilityTest, CreateChessNamesClearsAndStoresTheTile) {
    ChessGrid grid{};
    engine::GameObject& parent = e.CreateObject("Builder");
    // With the parent away from the origin, reparenting that kept the world position would change
    // the tile's local one, and the check for (1, 2, 0) would fail.
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject& tile = MakeTile("new");
    tile.SetLocalPosition({1.0f, 2.0f, 0.0f});
    NumberTextOf(&tile)->text = "5";
    PictureOf(&tile)->sprite = "Sprites/x";
    ToolUtility::CreateChess(0, 4, grid, tile, parent);
    EXPECT_EQ(tile.name(), "0,4");
    EXPECT_EQ(tile.parent(), &parent);
    EXPECT_EQ(tile.localPosition(), engine::Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(NumberTextOf(&tile)->text, "");
    EXPECT_EQ(PictureOf(&tile)->sprite, "");
    EXPECT_EQ(grid[0][4], &tile);
}

TEST(ToolUtilityDelay, ColumnPlusRowDelay) {
    struct Case {
        int i, j;
        float delay;
    };
    // Row i adds 0.2 s each and every column left of the last adds 0.05 s, so (2, 1) gives 0.4 +
    // 0.15 = 0.55. An index outside 0 to 4 adds nothing: (5, 2) keeps only its column's 0.1.
    const std::vector<Case> cases = {{0, 4, 0.0f}, {0, 0, 0.2f}, {1, 3, 0.25f}, {2, 1, 0.55f},
                                     {4, 0, 1.0f}, {4, 4, 0.8f}, {5, 2, 0.1f},  {-1, 7, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ToolUtility::DelayTime(c.i, c.j), c.delay);
}

class DropInTest : public CoreTest {
  protected:
    // Tiles start above their own column's x but at the common drop height and the column's
    // starting depth. The touch area starts disabled, so that finding it enabled later proves the
    // drop did it.
    void SetUp() override {
        grid = MakeBoard();
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                SetTile(grid, i, j, j + 1, j + 1);
                const engine::Vec3 c = CommonInitManager::StandardCellCenter(i, j);
                grid[i][j]->SetPosition(
                    {c.x, CommonInitManager::Start_y, CommonInitManager::StartMoveZ[j]});
            }
        }
        ctrl = &e.CreateObject("Ctrl");
        area = &ctrl->AddComponent<engine::TouchArea>();
        area->SetEnabled(false);
    }
    // Only existence is tested, and a directory of that name counts too, which is why the
    // failed-write test looks at the key instead.
    bool Saved() { return std::filesystem::exists(*e.dataFolder().Path("panel1.json")); }

    ChessGrid grid{};
    engine::GameObject* ctrl = nullptr;
    engine::TouchArea* area = nullptr;
};

TEST_F(DropInTest, LastTileLandsAfter165SecondsAndOnlyThenSavesAndEnablesInput) {
    ToolUtility::MoveChess(grid, "panel1.json", "SaveModel1Panel", ctrl);
    // The last landing is due at 1.65 s; this step stops just short of it and the next one, to 1.7
    // s, passes it.
    Step(1.6f);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
    EXPECT_FALSE(GlobalManager::Instance().CanPressUI);
    EXPECT_FALSE(area->enabled());
    // Every tile but the last has landed in its cell at depth 0.
    EXPECT_FLOAT_EQ(grid[0][4]->position().y, CommonInitManager::StandardCellCenter(0, 4).y);
    EXPECT_EQ(grid[0][4]->position().z, 0.0f);

    Step(0.1f);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);
    EXPECT_TRUE(GlobalManager::Instance().CanPressUI);
    EXPECT_TRUE(area->enabled());
    // This tile's final height is the one it was dropped from.
    EXPECT_NEAR(grid[4][0]->position().y, CommonInitManager::Start_y, 1e-5f);

    // One save only: nothing writes the file again.
    std::filesystem::remove(*e.dataFolder().Path("panel1.json"));
    Step(2.0f);
    EXPECT_FALSE(Saved());
}

TEST_F(DropInTest, FailedWriteLeavesTheKeyUnsetButPlayGoesOn) {
    // A directory in the file's place makes the write fail.
    std::filesystem::create_directory(*e.dataFolder().Path("panel1.json"));
    // The controller may be null: there is then no touch area to enable, but the press flag is
    // still set.
    ToolUtility::MoveChess(grid, "panel1.json", "SaveModel1Panel", nullptr);
    Step(1.7f);
    EXPECT_FALSE(prefs().HasKey("SaveModel1Panel"));
    EXPECT_TRUE(GlobalManager::Instance().CanPressUI);
}

TEST_F(DropInTest, SceneGoneMidDropEndsQuietly) {
    e.scenes().Register("Other", [](engine::Engine&) {});
    ToolUtility::MoveChess(grid, "panel1.json", "SaveModel1Panel", ctrl);
    Step(0.5f);
    e.scenes().LoadScene("Other");
    // At 2.5 s in total the drop would long be over, so one that outlived its scene would have
    // saved and unlocked input by now.
    Step(2.0f);
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(GlobalManager::Instance().CanPressUI);
}

TEST(ToolUtilityScreenshot, FirstMissingNumberedFile) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("nb-shots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The directory name can repeat between runs, so leftovers must go first or 0.PNG might
    // already be taken.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_EQ(ToolUtility::NextScreenshotFile(dir), dir / "0.PNG");
    std::ofstream(dir / "0.PNG") << "x";
    EXPECT_EQ(ToolUtility::NextScreenshotFile(dir), dir / "1.PNG");
    // Together with 0.PNG this fills the numbers 0 to 41, after which no name is left and the
    // result is empty.
    for (int k = 1; k < 42; ++k) std::ofstream(dir / (std::to_string(k) + ".PNG")) << "x";
    EXPECT_EQ(ToolUtility::NextScreenshotFile(dir), std::nullopt);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace core_test
