// Match Two's controller through its scene: gestures and where they merge,
// the move played back as the rules resolve it, its timings, points in and
// out of Crazy Time, game over, the scissors, refresh, and gestures that an
// ad break or the welcome-back panel interrupts.
#include <algorithm>
#include <optional>

#include "core/pool.hpp"
#include "match_two_scene_fixture.hpp"
#include "modes/match_two/match_two_move.hpp"
#include "modes/match_two/match_two_refresh.hpp"
#include "platform/render/text_mesh.hpp"

namespace match_two_test {
namespace {

using match_two::MergeChoice;

// Pairs only where a case puts them (plus one far away, so no game ends).
Numbers Playable() {
    Numbers b = Calm();
    b[4][4] = b[4][3];
    return b;
}

// [1, 1] and its diagonal neighbour [2, 2] both hold 8.
Numbers DiagonalPair() {
    Numbers b = Playable();
    b[2][2] = b[1][1];
    return b;
}

// The board once the merge has been played, as the rules resolve it.
Numbers Resolved(const Numbers& before, MergeChoice choice, int announced) {
    const auto move =
        match_two::ResolveMerge(before, choice, announced, false, [](int a, int) { return a; });
    EXPECT_TRUE(move.has_value());
    return move ? move->fill.after : before;
}

void ExpectPlainLooks(match_two::TwoInitManager& init) {
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            engine::GameObject* tile = init.ChessArray[i][j];
            EXPECT_TRUE(tile->activeSelf()) << i << "," << j;
            EXPECT_FLOAT_EQ(tile->localScale().x, 1.0f) << i << "," << j;
            EXPECT_NE(PictureOf(tile)->sprite, match_two::TwoCtrlManager::FirstClickSpritePath)
                << i << "," << j;
        }
    }
}

TEST_F(MatchTwoScene, WhereAGestureMerges) {
    struct Case {
        const char* what;
        Numbers board;
        Cell pressed;
        std::vector<Cell> path;
        std::optional<MergeChoice> merge;
    };
    const std::vector<Case> cases = {
        {"a tap without a drag", DiagonalPair(), {1, 1}, {}, std::nullopt},
        {"onto a neighbour with another number", DiagonalPair(), {1, 1}, {{1, 2}}, std::nullopt},
        {"onto an equal tile two cells away", Playable(), {1, 1}, {{2, 2}, {3, 3}}, std::nullopt},
        {"diagonal neighbour", DiagonalPair(), {1, 1}, {{2, 2}}, MergeChoice{{1, 1}, {2, 2}}},
        {"past the candidate onto another tile",
         DiagonalPair(),
         {1, 1},
         {{2, 2}, {2, 3}},
         MergeChoice{{1, 1}, {2, 2}}},
        {"back onto the pressed tile", DiagonalPair(), {1, 1}, {{2, 2}, {1, 1}}, std::nullopt},
        {"top row into the cell below",
         [] {
             Numbers b = Playable();
             b[0][0] = b[0][1];
             return b;
         }(),
         {0, 0},
         {{0, 1}},
         MergeChoice{{0, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrepareSavedGame(c.board);
        Enter();
        const int announced = std::stoi(Announced());
        Gesture(c.pressed, c.path);
        Seconds(0.5f);
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(Board(), c.merge ? Resolved(c.board, *c.merge, announced) : c.board);
        EXPECT_EQ(prefs().GetInt("Model2Score"),
                  c.merge ? 2 * c.board[c.merge->target.i][c.merge->target.j] : 0);
        ExpectPlainLooks(init());
        e.scenes().LoadScene("Start");
        Frames(2);
    }
}

TEST_F(MatchTwoScene, HighlightFollowsTheFingerAndTheReleaseRestoresTheLooks) {
    PrepareSavedGame(DiagonalPair());
    Enter();
    Press({1, 1});
    Frames(8);
    EXPECT_TRUE(Highlighted({1, 1}));
    EXPECT_FLOAT_EQ(Scale({1, 1}), 0.8f);
    EXPECT_FALSE(global().CanPressUI);
    MoveTo({2, 2});
    Frames(8);
    EXPECT_TRUE(Highlighted({2, 2}));
    EXPECT_FLOAT_EQ(Scale({2, 2}), 0.8f);
    EXPECT_TRUE(Highlighted({1, 1}));  // the pressed tile keeps its highlight
    MoveTo({1, 1});
    EXPECT_FALSE(Highlighted({2, 2}));
    EXPECT_FLOAT_EQ(Scale({2, 2}), 1.0f);
    Release();
    Frames(8);
    EXPECT_TRUE(global().CanPressUI);
    ExpectPlainLooks(init());
    EXPECT_FALSE(ctrl().ParticlePool()->HaveObjectActive());
}

TEST_F(MatchTwoScene, InputIsBackWhenTheNewTileHasLanded) {
    const Numbers board = DiagonalPair();
    PrepareSavedGame(board);
    Enter();
    const int announced = std::stoi(Announced());
    Press({1, 1});
    MoveTo({2, 2});
    Release();
    EXPECT_FALSE(global().CanPressUI);
    EXPECT_FALSE(ctrl().TouchEnabled());
    Frames(10);
    EXPECT_FALSE(TileAt({1, 1}).activeSelf());  // its copy is on the way
    EXPECT_EQ(prefs().GetInt("Model2Score"), 0);
    Frames(4);  // 0.23 s: landed and doubled
    EXPECT_EQ(Board()[2][2], 2 * board[2][2]);
    EXPECT_EQ(prefs().GetInt("Model2Score"), 2 * board[2][2]);
    Frames(8);  // 0.37 s after the release
    EXPECT_FALSE(InputOn());
    Frames(5);  // 0.45 s
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Board(), Resolved(board, {{1, 1}, {2, 2}}, announced));
    EXPECT_EQ(TileAt({1, 0}).position().y, CommonInitManager::StandardCellCenter(1, 0).y);
    // Saved at once: the file holds the board that is shown.
    EXPECT_EQ(SavedBoard(), Board());
}

TEST_F(MatchTwoScene, TopRowMergeOnlyDropsTheNewTile) {
    Numbers board = Playable();
    board[0][0] = board[0][1];
    PrepareSavedGame(board);
    Enter();
    Gesture({0, 0}, {{0, 1}});
    Frames(15);  // the flight has landed, the new tile is dropping
    EXPECT_FALSE(TileAt({0, 0}).activeSelf());
    for (int j = 1; j < 5; ++j) EXPECT_TRUE(TileAt({0, j}).activeSelf()) << j;
    Seconds(0.3f);
    EXPECT_EQ(Board()[0][1], 2 * board[0][1]);
    for (int j = 2; j < 5; ++j) EXPECT_EQ(Board()[0][j], board[0][j]) << j;
}

TEST_F(MatchTwoScene, MergePointsDoubleInCrazyTime) {
    struct Case {
        bool crazy;
        int score;
        std::string poptip;
    };
    for (const Case& c : std::vector<Case>{{false, 16, "16"}, {true, 32, "16×2"}}) {
        Numbers board = Playable();
        board[1][1] = 8;
        board[2][2] = 8;
        PrepareSavedGame(board);
        Enter();
        Press({1, 1});
        MoveTo({2, 2});
        if (c.crazy) global().CrazyTimeTime = 20.0f;
        Release();
        Frames(14);
        EXPECT_EQ(prefs().GetInt("Model2Score"), c.score) << c.crazy;
        EXPECT_EQ(ui().scene().ScoreTxt->text, std::to_string(c.score));
        std::vector<std::string> shown;
        for (engine::GameObject* pop : ui().poptipPool()->pool) {
            if (pop->activeSelf()) shown.push_back(pop->GetComponent<engine::TextMesh>()->text);
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.poptip}) << c.crazy;
        global().CrazyTimeTime = 0.0f;
        e.scenes().LoadScene("Start");
        Frames(2);
    }
}

// A merge that fills the Crazy Time round offers it once the board rests,
// in place of the praise the points would earn.
TEST_F(MatchTwoScene, FullRoundOffersCrazyTimeInsteadOfThePraise) {
    struct Case {
        int roundBefore;
        bool offered;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {3790, true}}) {
        Numbers board = Playable();
        board[1][1] = 256;
        board[2][2] = 256;
        PrepareSavedGame(board);
        prefs().SetInt("CrazyTimeMode_2_RoundScore", c.roundBefore);
        Enter();
        Gesture({1, 1}, {{2, 2}});
        Frames(14);  // the flight has landed: 512 points
        EXPECT_EQ(prefs().GetInt("Model2Score"), 512);
        EXPECT_EQ(ui().scene().Good->activeSelf(), !c.offered) << c.roundBefore;
        Seconds(0.5f);
        EXPECT_EQ(ui().scene().crazyTimePanel->activeSelf(), c.offered) << c.roundBefore;
        e.scenes().LoadScene("Start");
        Frames(2);
    }
}

TEST_F(MatchTwoScene, GameEndsRightAfterTheLastTileLands) {
    // Twenty-five different numbers but one pair at the bottom of the last column.
    Numbers board = Distinct();
    board[4][3] = board[4][4];
    PrepareSavedGame(board, 100);
    Enter();
    Announce(1 << 23);  // no longer on the board once the pair has merged
    Gesture({4, 3}, {{4, 4}});
    Frames(26);
    EXPECT_EQ(prefs().GetInt("SaveModel2Panel"), 0);
    EXPECT_FALSE(global().CanPressUI);
    EXPECT_FALSE(ctrl().TouchEnabled());
    EXPECT_TRUE(ui().IsGameOver());
    long long sum = 0;
    for (const auto& column : Board())
        for (int n : column) sum += n;
    EXPECT_EQ(prefs().GetInt("Model2Score"), 100 + (1 << 25) + sum);
    Seconds(20.0f);
    EXPECT_EQ(e.scenes().activeScene(), "End");
}

TEST_F(MatchTwoScene, ScissorsOutsideEveryTileStayArmedAndOnATileCut) {
    const Numbers board = Playable();
    PrepareSavedGame(board);
    prefs().SetInt("TotalPut", 3);
    Enter();
    ui().PressScciorBtn();
    ui().UseToolBtn();
    ASSERT_EQ(global().SelectTool, GlobalManager::ToolSelect::Sccior);
    // The seam between two tiles belongs to none of them.
    PressAt({CommonInitManager::StandardCellCenter(1, 2).x + 1.05f,
             CommonInitManager::StandardCellCenter(1, 2).y, 0.0f});
    Release();
    Seconds(0.5f);
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::Sccior);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(prefs().GetInt("Model2PutoffCount"), 2);

    const int announced = std::stoi(Announced());
    Press({2, 3});
    Release();
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::None);
    EXPECT_FALSE(InputOn());
    Seconds(0.45f);
    EXPECT_TRUE(InputOn());
    const auto cut = match_two::ResolveCut(board, {2, 3}, announced, [](int a, int) { return a; });
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(Board(), cut->fill.after);
    EXPECT_EQ(prefs().GetInt("Model2PutoffCount"), 1);
    EXPECT_EQ(prefs().GetInt("TotalPut"), 2);
    EXPECT_FALSE(ui().IsSccioring());
}

TEST_F(MatchTwoScene, RefreshKeepsTheNumbersAndPutsAPairOnTop) {
    const Numbers board = Playable();
    PrepareSavedGame(board);
    prefs().SetInt("TotalFreash", 3);
    Enter();
    ui().PressFreashBtn();
    ui().UseToolBtn();
    EXPECT_FALSE(InputOn());
    Seconds(0.5f);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::None);
    const Numbers after = Board();
    EXPECT_EQ(after[0][0], after[0][1]);
    auto sorted = [](const Numbers& b) {
        std::vector<int> v;
        for (const auto& column : b) v.insert(v.end(), column.begin(), column.end());
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(after), sorted(board));
    EXPECT_EQ(prefs().GetInt("Model2FreashCount"), 1);
    EXPECT_EQ(SavedBoard(), after);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(Scale({i, j}), 1.0f);
}

// A release the game does not act on (an ad break, the welcome-back panel, a
// second finger on the screen) still ends the gesture: no tile stays shrunk
// or lit, and the next plain tap merges nothing.
TEST_F(MatchTwoScene, SwallowedReleaseEndsTheGestureCleanly) {
    enum class Break { Ad, WelcomeBack, SecondFinger };
    for (Break kind : {Break::Ad, Break::WelcomeBack, Break::SecondFinger}) {
        SCOPED_TRACE(kind == Break::Ad            ? "ad break"
                     : kind == Break::WelcomeBack ? "welcome-back panel"
                                                  : "second finger");
        const Numbers board = DiagonalPair();
        PrepareSavedGame(board);
        Enter();
        Press({1, 1});
        MoveTo({2, 2});
        Frames(3);
        engine::GameObject* breakObject = nullptr;
        if (kind == Break::Ad) {
            breakObject = &e.CreateObject("InterTiming");
            breakObject->AddComponent<VelkoLib::InterTiming>().isAdBreaking = true;
        } else if (kind == Break::WelcomeBack) {
            breakObject = &e.CreateObject("VelkoUI");
            e.CreateObject("Continue_panel", breakObject);
        } else {
            e.input().PointerDown(ScreenOf(engine::Vec3{0.0f, 6.0f, 0.0f}), 1);  // above the board
            Frames(1);
        }
        Release();
        Frames(10);
        ExpectPlainLooks(init());
        EXPECT_TRUE(global().CanPressUI);
        EXPECT_FALSE(ctrl().ParticlePool()->HaveObjectActive());
        if (breakObject) {
            e.Destroy(*breakObject);
        } else {
            e.input().PointerUp(1);
        }
        Frames(1);
        Press({1, 1});
        Release();
        Seconds(0.5f);
        EXPECT_EQ(Board(), board);
        ExpectPlainLooks(init());
        e.scenes().LoadScene("Start");
        Frames(2);
    }
}

}  // namespace
}  // namespace match_two_test
