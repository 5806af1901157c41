// The game's side of the headless driver: modes by enumerator name, board
// cells, the dump's fields and the waiting-piece commands of a piece mode.
#include "play_screen/driver_hooks.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"

namespace {

struct FakePiece : play_screen::DriverPieceMode {
    std::vector<int> Offer() const override { return {3, 4}; }
    bool Place(int i, int j, std::string& error) override {
        placed = {i, j};
        return true;
    }
    bool Turn(std::string& error) override {
        error = "no pair";
        return false;
    }
    std::pair<int, int> placed{-1, -1};
};

class DriverHooks : public ::testing::Test {
  protected:
    DriverHooks() { GlobalManager::ResetInstance(); }
    ~DriverHooks() override {
        play_screen::SetDriverPieceMode(nullptr);
        GlobalManager::ResetInstance();
    }
    engine::Engine e;
    engine::DriverHooks hooks = play_screen::MakeDriverHooks(e);
};

TEST_F(DriverHooks, ModesByEnumeratorNameOnly) {
    EXPECT_TRUE(hooks.setMode("TwoN"));
    EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::TwoN);
    EXPECT_EQ(e.prefs().GetInt("Mode"), 6);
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
    play_screen::SetDriverPieceMode(&piece);
    EXPECT_TRUE(hooks.place(1, 2, error));
    EXPECT_EQ(piece.placed, std::make_pair(1, 2));
    EXPECT_FALSE(hooks.turn(error));
    EXPECT_EQ(error, "no pair");
    nlohmann::json j;
    hooks.dumpGame(j);
    EXPECT_EQ(j["offer"], nlohmann::json::array({3, 4}));
}

}  // namespace
