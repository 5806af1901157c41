// The game's side of the headless driver: modes by enumerator name, board
// cells, the dump's fields and the waiting-piece commands of a piece mode.
#include "play_screen/driver_hooks.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "core/global_manager.hpp"
#include "core/play_mode.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"

namespace {

// A mode with a waiting piece and, when given tiles, a board of its own
// layout whose cells show ten times their column plus their row.
struct FakePiece : PlayMode {
    void InitPanel() override {}
    // A null board stands for a screen that has registered but not yet dealt its tiles, so one
    // fake can play both states by flipping tiles.
    const ChessGrid* Board() const override { return tiles ? &grid : nullptr; }
    engine::Vec3 CellCenter(int i, int j) const override {
        return {static_cast<float>(i), static_cast<float>(-j), 0.0f};
    }
    // Gives each cell of the board its own number, so swapped indices would show: column 3, row 2
    // gives 32, while column 2, row 3 gives 23.
    int CellNumber(int i, int j) const override { return 10 * i + j; }
    bool IsGameOver() const override { return false; }
    bool IsSccioring() const override { return false; }
    std::optional<std::vector<int>> Offer() const override { return std::vector<int>{3, 4}; }
    bool Place(int i, int j, std::string& error) override {
        placed = {i, j};
        return true;
    }
    // Refuses with a text of its own, so the test can tell that both the result and the message
    // come through the hook unchanged.
    bool Turn(std::string& error) override {
        error = "no pair";
        return false;
    }
    std::pair<int, int> placed{-1, -1};
    bool tiles = false;
    ChessGrid grid{};
};

// The hooks work on the GlobalManager singleton, so it is reset on both sides of each test. The
// engine must stay declared above the hooks, because members are initialised in declaration order
// and MakeDriverHooks takes it.
class DriverHooks : public ::testing::Test {
  protected:
    DriverHooks() { GlobalManager::ResetInstance(); }
    ~DriverHooks() override { GlobalManager::ResetInstance(); }
    engine::Engine e;
    engine::DriverHooks hooks = play_screen::MakeDriverHooks(e);
};

TEST_F(DriverHooks, ModesByEnumeratorNameOnly) {
    EXPECT_TRUE(hooks.setMode("TwoN"));
    EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::TwoN);
    // Choosing a mode also stores its number in the preferences, 6 for TwoN.
    EXPECT_EQ(e.prefs().GetInt("Mode"), 6);
    // A title with a space and a name in the wrong case are both refused, and a refusal leaves the
    // earlier choice in place.
    EXPECT_FALSE(hooks.setMode("Plus One"));
    EXPECT_FALSE(hooks.setMode("twon"));
    EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::TwoN);
}

TEST_F(DriverHooks, WithoutABoardThereAreNoCellsAndInputIsReady) {
    EXPECT_FALSE(hooks.cellCenter(0, 0).has_value());
    EXPECT_TRUE(hooks.inputReady());
    nlohmann::json j;
    hooks.dumpGame(j);
    EXPECT_EQ(j["mode"], "None");
    EXPECT_TRUE(j["board"].empty());
    EXPECT_EQ(j["selectTool"], "None");
    EXPECT_FALSE(j.contains("offer"));
}

TEST_F(DriverHooks, PieceCommandsGoToTheRegisteredMode) {
    std::string error;
    EXPECT_FALSE(hooks.place(1, 2, error));
    EXPECT_EQ(error, "no piece to place in this scene");
    FakePiece piece;
    // Declared after the piece so that it is destroyed first, while the mode it was given still
    // exists.
    PlayModeRegistration registration;
    registration.Register(piece);
    EXPECT_TRUE(hooks.place(1, 2, error));
    EXPECT_EQ(piece.placed, std::make_pair(1, 2));
    EXPECT_FALSE(hooks.turn(error));
    EXPECT_EQ(error, "no pair");
    nlohmann::json j;
    hooks.dumpGame(j);
    EXPECT_EQ(j["offer"], nlohmann::json::array({3, 4}));
}

TEST_F(DriverHooks, CellsAndTheDumpFollowTheModesBoard) {
    FakePiece mode;
    PlayModeRegistration registration;
    registration.Register(mode);
    GlobalManager::Instance().CanPressUI = false;
    // A registered screen without its board yet: nothing to tap or wait for.
    EXPECT_FALSE(hooks.cellCenter(0, 0).has_value());
    EXPECT_TRUE(hooks.inputReady());

    mode.tiles = true;
    // CanPressUI has been false all along, but it holds input back only once there is a board.
    EXPECT_FALSE(hooks.inputReady());
    GlobalManager::Instance().CanPressUI = true;
    EXPECT_TRUE(hooks.inputReady());
    const auto centre = hooks.cellCenter(3, 2);
    ASSERT_TRUE(centre.has_value());
    EXPECT_EQ(centre->x, 3.0f);
    EXPECT_EQ(centre->y, -2.0f);
    // Columns run from 0 to 4, so 5 is the first one outside the board and has no centre.
    EXPECT_FALSE(hooks.cellCenter(5, 0).has_value());
    nlohmann::json j;
    hooks.dumpGame(j);
    ASSERT_EQ(j["board"].size(), 5u);
    // The dump's outer index is the column and the inner one the row, as in CellNumber.
    EXPECT_EQ(j["board"][3][2], 32);
    EXPECT_EQ(j["board"][0][4], 4);

    // The mode still exists and still has its tiles, so the missing cell can only come from the
    // registration being gone.
    registration.Release();
    EXPECT_FALSE(hooks.cellCenter(3, 2).has_value());
}

}  // namespace
