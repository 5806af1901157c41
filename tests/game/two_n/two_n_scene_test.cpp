// 2N in the shared scene, in simulated time: the first visit and the deal,
// chains drawn with the finger and played back as the resolver gives them,
// input held off until the last new tile has landed, the end of the game,
// large numbers, the scissors and the refresh.
#include <set>

#include "modes/two_n/two_n_ctrl_manager.hpp"
#include "modes/two_n/two_n_init_manager.hpp"
#include "modes/two_n/two_n_mode.hpp"
#include "modes/two_n/two_n_move.hpp"
#include "platform/data_folder.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/play_scene_style.hpp"
#include "tests/game/make_ten/other_mode_fixture.hpp"

namespace other_mode_test {
namespace {

using two_n::Cell;

// Three 2s along the top row (turning down at the third), three 4s in the
// top-right corner, five 8s across the middle.
Rows ChainBoard() {
    // Rows are indexed [row][column], while Cell, Number and the finger paths below are given
    // column first.
    return {{{2, 2, 2, 4, 8}, {4, 8, 2, 4, 4}, {8, 8, 8, 8, 8}, {2, 4, 2, 4, 2}, {4, 2, 4, 2, 4}}};
}

class TwoNScene : public OtherModeScene {
  protected:
    // Two modes are registered on purpose: the first-visit test can then show that only the
    // selected one is built.
    TwoNScene()
        : OtherModeScene(GlobalManager::Mode::TwoN,
                         {{GlobalManager::Mode::MakeTen, make_ten::AddTenBoard},
                          {GlobalManager::Mode::TwoN, two_n::AddTwoNBoard}}) {}
    TwoNCtrlManager& ctrl() { return *TwoNCtrlManager::Instance; }
    std::vector<Cell> Chained() { return ctrl().chain().cells; }
    std::string SumShown() {
        // A hidden sum area reads as an empty string, so a test sees no stale text left in an
        // inactive object.
        const auto* txt = ui().twoScene().SumNumberTxt;
        return txt && txt->gameObject().activeInHierarchy() ? txt->text : "";
    }
    // Lets one test run several games. The reset comes first so that the mode is selected on the
    // manager the new scene will use, and the saved board must be in place before Enter loads it.
    void Restart(const Rows& rows) {
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::TwoN;
        PrepareSavedGame(rows);
        Enter();
    }
};

TEST_F(TwoNScene, FirstVisitTeachesThenDealsThePoolWithAPair) {
    Enter();
    EXPECT_TRUE(Active("Canvas/Teach_Panel"));
    EXPECT_EQ(ui().scene().TeachOnePic->sprite, "Sprites/English/jc6_1En");
    EXPECT_EQ(ui().scene().TeachTwoPic->sprite, "Sprites/English/jc6_2En");
    EXPECT_EQ(ui().scene().ModeEn->GetComponent<engine::Text>()->text, "2N");
    // Nothing is dealt while the teaching panel is open, yet the first visit is already recorded,
    // so leaving early does not bring the panel back as a first visit.
    EXPECT_EQ(ui().Board(), nullptr);
    EXPECT_EQ(prefs().GetInt("ModeTwonFirst"), 1);

    ui().CloseTeach();
    Frames(3);
    ASSERT_NE(ui().Board(), nullptr);
    // The start-up object made the selected mode's board only.
    EXPECT_NE(e.Find("InitManager/ModeTwoN"), nullptr);
    EXPECT_EQ(e.Find("InitManager/ModeTen"), nullptr);
    std::multiset<int> dealt;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) dealt.insert(Number(i, j));
    EXPECT_EQ(dealt.count(2), 9u);
    EXPECT_EQ(dealt.count(4), 8u);
    EXPECT_EQ(dealt.count(8), 8u);
    EXPECT_FALSE(two_n::IsOver(ToNumbers(Seen())));
    // Input stays off while the dealt tiles are still moving; Settle runs the time until they
    // rest.
    EXPECT_FALSE(InputOn());
    Settle();
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(prefs().GetInt("ModeTwonInit"), 1);
    EXPECT_TRUE(std::filesystem::exists(*e.dataFolder().Path("panel2N.json")));
}

// The resolver is run on the same board and chain as the finger's, and the scene is compared with
// its result at the merge, after the falls and after the refill.
TEST_F(TwoNScene, ChainsDrawnWithTheFingerPlayBackAsResolved) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 2>> path;  // the cells the finger passes, [column, row]
        std::vector<Cell> chained;             // the chain before the release
        // The display lags one move behind the chain, as it shows the value before the last step.
        // Four 2s are worth 8 but show 4; shortening four 8s to two still shows 32 while the
        // collapse gives 16. Without a move nothing is shown.
        std::string shown;                     // the sum area after the last move
        int value;                             // 0: nothing collapses
    };
    const Case cases[] = {
        {"three 2s turning a corner",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
         "4",
         8},
        {"three 2s along the top row", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}, "4", 4},
        {"three 4s", {{3, 0}, {3, 1}, {4, 1}}, {{3, 0}, {3, 1}, {4, 1}}, "8", 8},
        {"five 8s",
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
         "32",
         32},
        {"jumping back over several tiles shortens",
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {1, 2}},
         {{0, 2}, {1, 2}},
         "32",
         16},
        {"a diagonal step is ignored", {{2, 1}, {1, 0}}, {{2, 1}}, "2", 0},
        {"a far step is ignored", {{0, 0}, {2, 0}}, {{0, 0}}, "2", 0},
        {"another number is ignored", {{0, 0}, {0, 1}}, {{0, 0}}, "2", 0},
        {"one tile changes nothing", {{0, 0}}, {{0, 0}}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart(ChainBoard());
        PressAt(ScreenOf(c.path.front()[0], c.path.front()[1]));
        EXPECT_FALSE(global().CanPressUI);
        for (std::size_t k = 1; k < c.path.size(); ++k)
            MoveTo(ScreenOf(c.path[k][0], c.path[k][1]));
        EXPECT_EQ(Chained(), c.chained);
        EXPECT_EQ(SumShown(), c.shown);
        // The constant draw only makes the call possible. The scene draws its own refill numbers,
        // so just the refilled cells of this result are used, not their numbers.
        const auto move = two_n::ResolveChain(ToNumbers(ChainBoard()), c.chained, false,
                                              [](int, int) { return 0; });
        ASSERT_EQ(move.has_value(), c.value != 0);
        Release();
        EXPECT_TRUE(Chained().empty());
        // A single tile is undone: no animation, so input is free at once and neither board nor
        // score changes.
        if (!move) {
            EXPECT_TRUE(InputOn());
            EXPECT_EQ(Seen(), ChainBoard());
            EXPECT_EQ(prefs().GetInt("ModeTwonScore"), 0);
            continue;
        }
        EXPECT_EQ(move->value, c.value);
        Seconds(move->mergeTime);
        Rows merged = ToRows(move->merged);
        // At the merge the falling tiles have left their old cells but are not yet counted in the
        // new ones. For the pair [0,2], [1,2] the sources [0,1] and [0,0] therefore also read as
        // empty.
        for (const two_n::Fall& f : move->settle.falls) merged[f.from.j][f.from.i] = 0;
        EXPECT_EQ(Seen(), merged);
        EXPECT_EQ(prefs().GetInt("ModeTwonScore"), c.value);
        // Stops two frames short of the refill, when the columns have closed but the new tiles do
        // not exist yet.
        Seconds(two_n::kRefillDelay - 2 * kFrame);
        EXPECT_EQ(Seen(), ToRows(move->settle.closed));
        // Together with the wait above this ends three frames before the last tile lands, so input
        // must still be off; the next three frames reach the landing and turn it on.
        Seconds(two_n::kRefillDrop - kFrame);
        EXPECT_FALSE(InputOn());
        Frames(3);
        EXPECT_TRUE(InputOn());
        const Rows seen = Seen();
        Rows kept = ToRows(move->settle.final);
        // Refill numbers are random, so each is only checked to be 2, 4 or 8 and then copied into
        // the expected board. All other cells must match exactly.
        for (const two_n::Refill& r : move->settle.refills) {
            const int n = seen[r.cell.j][r.cell.i];
            EXPECT_TRUE(n == 2 || n == 4 || n == 8) << n;
            kept[r.cell.j][r.cell.i] = n;
        }
        EXPECT_EQ(seen, kept);
        EXPECT_EQ(prefs().GetInt("ModeTwonInit"), 1);
    }
}

TEST_F(TwoNScene, CrazyTimeDoublesThePoints) {
    Restart(ChainBoard());
    // Set after Restart, which resets the managers, and long enough to last through the whole
    // move.
    global().CrazyTimeTime = 20.0f;
    Trace({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
    Settle();
    // Only the points double: five 8s sum to 40, give a 32 tile and score 64.
    EXPECT_EQ(prefs().GetInt("ModeTwonScore"), 64);
    EXPECT_EQ(Number(4, 2), 32);
}

TEST_F(TwoNScene, TheGameEndsWhenTheLastNewTileLeavesNoPair) {
    // Only the two 16s touch; the new tile for the top-left cell sits
    // between numbers no refill can match.
    const Rows dead{{{16, 16, 64, 128, 256},
                     {512, 1024, 2048, 4096, 8192},
                     {64, 128, 256, 512, 1024},
                     {2048, 4096, 8192, 16384, 32768},
                     {256, 512, 1024, 2048, 4096}}};
    // One extra pair in the bottom row is the only difference, so the two cases differ in nothing
    // but the outcome.
    Rows live = dead;
    live[4][3] = 4096;  // beside the other 4096
    struct Case {
        const char* what;
        Rows board;
        bool over;
    };
    for (const Case& c : {Case{"dead", dead, true}, Case{"live", live, false}}) {
        SCOPED_TRACE(c.what);
        Restart(c.board);
        Trace({{0, 0}, {1, 0}});
        // Two tiles make a single step along the chain, hence one kChainMove, followed by the
        // refill's delay and drop with a small margin.
        Seconds(two_n::kChainMove + two_n::kRefillDelay + two_n::kRefillDrop + 0.05f);
        EXPECT_EQ(Number(1, 0), 32);
        // 1 marks a game that can be continued; the end sets it back to 0 as soon as the last tile
        // lands.
        EXPECT_EQ(prefs().GetInt("ModeTwonInit"), c.over ? 0 : 1);
        EXPECT_EQ(InputOn(), !c.over);
        if (c.over) {
            // Input stays off after the end, and the change to the End scene follows within this
            // time.
            Seconds(30.0f);
            EXPECT_EQ(SceneName(), "End");
        }
    }
}

TEST_F(TwoNScene, NumbersBeyondThePicturesStillShowThemselves) {
    Rows rows = ChainBoard();
    rows[4][0] = 2048;
    rows[4][1] = 1 << 20;
    Restart(rows);
    // The grid is indexed [column][row], the reverse of Rows: rows[4][1] is tiles[1][4].
    const ChessGrid& tiles = Tiles();
    EXPECT_EQ(ChessOf(tiles[0][4])->SpriteNumber, 11);
    EXPECT_EQ(NumberTextOf(tiles[0][4])->color, play_screen::style::kInk);
    // The sprite number keeps following the power of two, 20 for 1 << 20, so the tile must still
    // get some picture and a text of its own.
    EXPECT_EQ(ChessOf(tiles[1][4])->SpriteNumber, 20);
    EXPECT_FALSE(PictureOf(tiles[1][4])->sprite.empty());
    EXPECT_FALSE(NumberTextOf(tiles[1][4])->text.empty());
}

TEST_F(TwoNScene, ScissorsCutCopiesANeighbourIntoTheTop) {
    Rows rows = ChainBoard();
    rows[0][0] = 16;  // falls to [0, 1]: the first neighbour, but not below 10
    rows[0][1] = 4;   // the right neighbour of the new top tile
    PrepareSavedGame(rows);
    // The stock is written before Enter so that the scene starts with it; one cut then takes it
    // from 3 to 2 and counts one use in this mode.
    prefs().SetInt("TotalPut", 3);
    Enter();
    global().SelectTool = GlobalManager::ToolSelect::Sccior;
    PressAt(ScreenOf(0, 3));
    Release();
    // A cut has no chain to play, so the shrinking of the tile takes the place of the chain's
    // time.
    Seconds(two_n::kCutShrink + two_n::kRefillDelay + two_n::kRefillDrop + 0.05f);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Number(0, 1), 16);
    // The cell below the new top holds the fallen 16, which is not below 10, so the 4 on the right
    // is copied.
    EXPECT_EQ(Number(0, 0), 4);
    EXPECT_EQ(prefs().GetInt("ModeTwonSccior"), 1);
    EXPECT_EQ(prefs().GetInt("TotalPut"), 2);
}

TEST_F(TwoNScene, RefreshPutsAPairTopLeftOrEndsABoardWithoutOne) {
    const Rows live = ChainBoard();
    // The powers run from 2 to 2 << 24, all 25 different, so no arrangement of this board can hold
    // a pair and the refresh must end the game.
    Rows dead{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) dead[j][i] = 2 << (i * 5 + j);
    struct Case {
        const char* what;
        Rows board;
        bool over;
    };
    for (const Case& c : {Case{"live", live, false}, Case{"dead", dead, true}}) {
        SCOPED_TRACE(c.what);
        Restart(c.board);
        global().SelectTool = GlobalManager::ToolSelect::Freash;
        ui().Freash();
        EXPECT_FALSE(InputOn());
        Seconds(0.2f + 0.2f + 0.1f);
        // Compared without positions: a refresh moves tiles but neither adds nor changes any.
        std::multiset<int> before, after;
        for (const auto& row : c.board) before.insert(row.begin(), row.end());
        for (const auto& row : Seen()) after.insert(row.begin(), row.end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(prefs().GetInt("ModeTwonFreash"), 1);
        EXPECT_EQ(InputOn(), !c.over);
        EXPECT_EQ(prefs().GetInt("ModeTwonInit"), c.over ? 0 : 1);
        // This pair stands in the first column, [0,0] above [0,1], unlike the deal's repair, which
        // pairs the first two tiles of the top row.
        if (!c.over) EXPECT_EQ(Number(0, 0), Number(0, 1));
    }
}

}  // namespace
}  // namespace other_mode_test
