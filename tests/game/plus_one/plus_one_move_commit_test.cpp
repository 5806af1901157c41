// A Plus One move reaches the store whole: while it plays, neither its values
// nor its board are committed; quitting plays it to its end and commits it,
// leaving the scene gives it up, and either way board and values agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plus_one_scene_fixture.hpp"

namespace plus_one_test {
namespace {

// The board in the file, as rows top to bottom.
Rows FileRows() {
    std::vector<ChessSave> cells;
    std::string error;
    EXPECT_TRUE(Saving::ParseBoard(Saving::Load("panel1.json"), cells, error)) << error;
    Rows rows{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) rows[j][i] = std::stoi(cells[i * 5 + j].ChessNumber);
    return rows;
}

class PlusOneMoveCommit : public PlusOneScene {
  protected:
    // Three 2s gather on the bottom-left cell when its 1 is tapped.
    static Rows Cascade() {
        return {
            {{4, 5, 4, 6, 5}, {6, 4, 6, 5, 4}, {5, 6, 5, 4, 6}, {2, 3, 4, 6, 5}, {1, 2, 3, 5, 6}}};
    }
    Rows ScreenRows() {
        Rows rows{};
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) rows[j][i] = Number(i, j);
        return rows;
    }
};

// Quit mid-move (window close, SIGTERM) instead of waiting for the end.
class PlusOneMoveEnd : public PlusOneMoveCommit, public ::testing::WithParamInterface<bool> {};

TEST_P(PlusOneMoveEnd, AMoveIsCommittedWholeWhenItEndsOrTheGameQuits) {
    const bool quit = GetParam();
    PrepareSavedGame(Cascade(), 5, 100);
    prefs().SetInt("Model1BestScore", 100);
    Enter();
    const Rows before = FileRows();
    Tap(0, 4);
    Frames(3);
    // Mid-move: the screen moves on, the store holds the move open.
    ASSERT_TRUE(prefs().InMove());
    EXPECT_EQ(FileRows(), before);
    if (quit) {
        EXPECT_TRUE(e.FinishMove());
    } else {
        Settle();
    }
    EXPECT_FALSE(prefs().InMove());
    EXPECT_EQ(prefs().GetInt("Model1Score"), 115);  // 3 × 2, then the cascade's 3 × 3
    EXPECT_EQ(prefs().GetInt("Model1BestScore"), 115);
    EXPECT_EQ(FileRows(), ScreenRows());
    EXPECT_NE(FileRows(), before);
}

INSTANTIATE_TEST_SUITE_P(Ends, PlusOneMoveEnd, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "QuitMidMove" : "PlayedToItsEnd");
                         });

TEST_F(PlusOneMoveCommit, LeavingTheSceneMidMoveKeepsTheStateBeforeIt) {
    PrepareSavedGame(Cascade(), 5, 100);
    prefs().SetInt("Model1BestScore", 100);
    Enter();
    const Rows before = FileRows();
    Tap(0, 4);
    Frames(40);  // the first merge has scored
    ASSERT_TRUE(prefs().InMove());
    e.scenes().LoadScene("Start");
    Frames(2);
    EXPECT_FALSE(prefs().InMove());
    EXPECT_EQ(prefs().GetInt("Model1Score"), 100);
    EXPECT_EQ(prefs().GetInt("Model1BestScore"), 100);
    EXPECT_EQ(FileRows(), before);
}

}  // namespace
}  // namespace plus_one_test
