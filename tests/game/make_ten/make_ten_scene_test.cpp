// Make Ten in the shared scene, in simulated time: the first visit and the
// drop-in, restoring a saved game, paths drawn with the finger and played
// back as the resolver gives them, input held off until the board is full
// again, the end of the game, the hint, touches in the seams, the scissors
// and the refresh.
#include <set>

#include "modes/make_ten/make_ten_move.hpp"
#include "modes/make_ten/make_ten_search.hpp"
#include "modes/make_ten/ten_ctrl_manager.hpp"
#include "modes/make_ten/ten_init_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/data_folder.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/play_scene_style.hpp"
#include "tests/game/make_ten/other_mode_fixture.hpp"

namespace other_mode_test {
namespace {

using make_ten::Cell;

// Sums of ten along the top row, equal tens on the right, a lone 10.
Rows PathBoard() {
    // Written row first, as it looks on the screen: entry [j][i] here is Cell{i, j} for the
    // resolver, and also Number(i, j) and Tiles()[i][j]. Mixing the two orders mirrors the board
    // along its diagonal.
    return {
        {{3, 3, 4, 9, 9}, {6, 5, 9, 20, 20}, {9, 1, 9, 9, 10}, {9, 9, 9, 9, 9}, {9, 9, 9, 9, 9}}};
}

// Registers a board builder for Make Ten alone. The test of a mode without a board relies on that,
// so adding another mode here would change what it checks.
class MakeTenScene : public OtherModeScene {
  protected:
    MakeTenScene()
        : OtherModeScene(GlobalManager::Mode::MakeTen,
                         {{GlobalManager::Mode::MakeTen, make_ten::AddTenBoard}}) {}
    // Valid only once a board has been built: the instance is null in a mode without one, so tests
    // of that case must read the pointer itself.
    TenCtrlManager& ctrl() { return *TenCtrlManager::instance; }
    std::vector<Cell> Selected() { return ctrl().selection().cells; }
    // A missing text and one hidden by itself or a parent both count as an empty display, so the
    // tests compare what the player sees and not what the text object still holds.
    std::string SumShown() {
        const auto* txt = ui().twoScene().SumNumberTxt;
        return txt && txt->gameObject().activeInHierarchy() ? txt->text : "";
    }
};

TEST_F(MakeTenScene, FirstVisitTeachesThenDealsTheFixedSetAndDropsItIn) {
    global().Language = 1;
    Enter();
    EXPECT_TRUE(Active("Canvas/Teach_Panel"));
    EXPECT_EQ(ui().scene().TeachOnePic->sprite, "Sprites/Chinese/jc5_1Ch");
    EXPECT_EQ(ui().scene().TeachTwoPic->sprite, "Sprites/Chinese/jc5_2Ch");
    EXPECT_EQ(ui().scene().ModeCh->GetComponent<engine::Text>()->text, "串十");
    EXPECT_EQ(ui().Board(), nullptr);  // nothing is built behind the panel
    // The first visit is marked and two uses of each tool are handed out while the teaching panel
    // is still open, before there is a board.
    EXPECT_EQ(prefs().GetInt("ModeTenFirst"), 1);
    EXPECT_EQ(prefs().GetInt("ModeTenSccior"), 2);
    EXPECT_EQ(prefs().GetInt("ModeTenFreash"), 2);

    ui().CloseTeach();
    Frames(3);
    ASSERT_NE(ui().Board(), nullptr);
    std::multiset<int> dealt;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) dealt.insert(Number(i, j));
    // The numbers are already final while the tiles are dropping in. Only input and the
    // ModeTenInit mark wait for the end of the drop, which is why both are checked before and
    // after Settle.
    EXPECT_EQ(dealt, (std::multiset<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4,
                                         4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7}));
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(prefs().GetInt("ModeTenInit"), 0);
    Settle();
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(prefs().GetInt("ModeTenInit"), 1);
    EXPECT_TRUE(std::filesystem::exists(*e.dataFolder().Path("panel10.json")));
}

TEST_F(MakeTenScene, SavedGameIsShownAtOnceWithItsLooks) {
    Rows rows = PathBoard();
    rows[4][4] = 20480;  // the light face: a dark number
    PrepareSavedGame(rows, 120);
    Enter();
    EXPECT_FALSE(Active("Canvas/Teach_Panel"));
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Seen(), rows);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "120");
    EXPECT_EQ(ui().scene().ModeEn->GetComponent<engine::Text>()->text, "Make Ten");
    struct Look {
        int i, j;
        int spriteNumber;
    };
    // Each entry is column, row and picture number. The 4 and the 10 show their own numbers, the
    // 20 shows 1, and 20480 is 10 * 2^11 and shows 11.
    for (const Look l : {Look{2, 0, 4}, Look{4, 2, 10}, Look{3, 1, 1}, Look{4, 4, 11}}) {
        const Chess* c = ChessOf(Tiles()[l.i][l.j]);
        EXPECT_EQ(c->SpriteNumber, l.spriteNumber) << l.i << "," << l.j;
        EXPECT_EQ(PictureOf(Tiles()[l.i][l.j])->sprite,
                  "Sprites/MyAtlas/Chessatlas/" + std::to_string(l.spriteNumber));
    }
    EXPECT_EQ(NumberTextOf(Tiles()[4][4])->color, play_screen::style::kInk);
    EXPECT_EQ(NumberTextOf(Tiles()[3][1])->color, engine::Color::White());
}

TEST_F(MakeTenScene, ARestoredGameSwitchesOffUsedUpTools) {
    PrepareSavedGame(PathBoard());
    // The count is set after the saved game is prepared and before the scene reads it. Entering a
    // restored game must not hand out tools again as a first visit does, so the 0 is still there
    // at the end.
    prefs().SetInt("ModeTenSccior", 0);
    Enter();
    EXPECT_FALSE(ui().scene().ScciorBtn->interactable);
    EXPECT_TRUE(ui().scene().FreashBtn->interactable);
    EXPECT_EQ(prefs().GetInt("ModeTenSccior"), 0);
}

TEST_F(MakeTenScene, AModeWithoutABoardOnThisScreenShowsNone) {
    // Only Make Ten's board is offered here.
    global().SelectMode = GlobalManager::Mode::TwoN;
    Enter();
    ui().CloseTeach();
    // Time passes after the panel closes so that a board built late, a few frames on, would be
    // noticed too.
    Seconds(1.0f);
    EXPECT_EQ(ui().Board(), nullptr);
    EXPECT_EQ(TenCtrlManager::instance, nullptr);
    EXPECT_FALSE(ui().IsGameOver());
    EXPECT_FALSE(ui().HasRefresh());
}

TEST(TwoModePraise, ByModeAndNumberOfTiles) {
    using M = GlobalManager::Mode;
    using P = make_ten::Praise;
    struct Case {
        M mode;
        int count;
        P praise;
    };
    // Make Ten steps up at 5, 6 and 7 tiles, TwoN at 7, 9 and 11, and PlusOne has no praise at 7.
    // The counts on either side of a step guard its exact place.
    const Case cases[] = {
        {M::MakeTen, 4, P::None},      {M::MakeTen, 5, P::Good},       {M::MakeTen, 6, P::Cool},
        {M::MakeTen, 7, P::Wonderful}, {M::MakeTen, 25, P::Wonderful}, {M::TwoN, 6, P::None},
        {M::TwoN, 7, P::Good},         {M::TwoN, 8, P::Good},          {M::TwoN, 9, P::Cool},
        {M::TwoN, 10, P::Cool},        {M::TwoN, 11, P::Wonderful},    {M::PlusOne, 7, P::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TwoModeUIManager::PraiseFor(c.mode, c.count), c.praise)
            << GlobalManager::ModeName(c.mode) << " " << c.count;
    }
}

TEST_F(MakeTenScene, PraiseShowsItsBannerAlsoWithoutSound) {
    prefs().SetInt("Sound", 0);
    PrepareSavedGame(PathBoard());
    Enter();
    // Four tiles earn no praise, so the banner must stay hidden; this also shows that the banner
    // seen after the second call comes from that call.
    ui().ScoreMusic(4);
    EXPECT_FALSE(Active("Canvas/Good"));
    ui().ScoreMusic(7);
    ASSERT_TRUE(Active("Canvas/Good"));
    EXPECT_EQ(ui().scene().Good->GetComponentInChildren<engine::Image>(true)->sprite,
              "Sprites/English/wonderful");
    EXPECT_FALSE(ui().scene().ScoreMusicManager->isPlaying());
}

TEST_F(MakeTenScene, PathsDrawnWithTheFingerPlayBackAsResolved) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 2>> path;  // the cells the finger passes, [column, row]
        std::vector<Cell> selected;            // the selection before the release
        std::string shown;                     // the sum display after the last move
        bool merges;
        int points;
    };
    // The shown text is not simply the sum of the selection. The tile that completes a move leaves
    // it alone: 3 and 3 show 6, and the 4 that makes ten does not change it; a second 20 leaves
    // 20. Going back to the first 3 keeps the 6 as well.
    const Case cases[] = {
        {"3 3 4 makes ten", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}, "6", true, 10},
        {"6 then 5 is refused", {{0, 1}, {1, 1}}, {{0, 1}}, "6", false, 0},
        {"going back shrinks", {{0, 0}, {1, 0}, {0, 0}}, {{0, 0}}, "6", false, 0},
        {"a far tile is refused", {{0, 0}, {2, 0}}, {{0, 0}}, "3", false, 0},
        {"a lone 10", {{4, 2}}, {{4, 2}}, "", false, 0},
        {"a 20 onto a 10 is refused", {{4, 1}, {4, 2}}, {{4, 1}}, "20", false, 0},
        {"two 20s double", {{3, 1}, {4, 1}}, {{3, 1}, {4, 1}}, "20", true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One test body enters the scene once per case, so the singletons start afresh each time.
        // The mode is selected after the reset and before Enter, which builds the board for it.
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::MakeTen;
        PrepareSavedGame(PathBoard());
        Enter();
        PressAt(ScreenOf(c.path.front()[0], c.path.front()[1]));
        EXPECT_FALSE(global().CanPressUI);
        for (std::size_t k = 1; k < c.path.size(); ++k)
            MoveTo(ScreenOf(c.path[k][0], c.path[k][1]));
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(SumShown(), c.shown);
        // The resolver serves as the expected result. Its constant draw makes each refill a 1,
        // while the scene draws its own numbers, so the refilled cells are compared separately
        // below. A refused path gives no move here either.
        const auto move = make_ten::ResolveMove(ToNumbers(PathBoard()), c.selected, false,
                                                [](int, int) { return 1; });
        ASSERT_EQ(move.has_value(), c.merges);
        Release();
        EXPECT_TRUE(Selected().empty());
        EXPECT_EQ(SumShown(), "");
        // A refused path must leave no trace: input is back at once, the board and the score are
        // unchanged, and each tile the finger passed has its full size again.
        if (!move) {
            EXPECT_TRUE(InputOn());
            EXPECT_EQ(Seen(), PathBoard());
            EXPECT_EQ(prefs().GetInt("ModeTenScore"), 0);
            for (const auto& cell : c.path)
                EXPECT_EQ(Tiles()[cell[0]][cell[1]]->localScale().x, 1.0f);
            continue;
        }
        // The release frame has passed; each phase shows the resolver's board
        // (the falling tiles have just left their cells).
        Seconds(move->mergeTime);
        Rows merged = ToRows(move->merged);
        // The resolver's merged board still holds the falling tiles in their old cells, but on the
        // screen they have just left. After the two 20s in row 1 double, the 9 above the first one
        // is on its way down, so its old cell reads as empty.
        for (const make_ten::Fall& f : move->settle.falls) merged[f.from.j][f.from.i] = 0;
        EXPECT_EQ(Seen(), merged);
        EXPECT_EQ(prefs().GetInt("ModeTenScore"), c.points);
        // Stops two frames early so that the check falls after the columns have closed and before
        // the new tiles appear.
        Seconds(make_ten::kRefillDelay - 2 * kFrame);
        EXPECT_EQ(Seen(), ToRows(move->settle.closed));
        // With the release frame counted, the steps so far add up to two frames short of the whole
        // move, so input must still be off. The three frames that follow cross the end.
        Seconds(make_ten::kMoveTime - kFrame);
        EXPECT_FALSE(InputOn());
        Frames(3);
        EXPECT_TRUE(InputOn());
        const Rows seen = Seen();
        for (const make_ten::Refill& r : move->settle.refills) {
            EXPECT_GE(seen[r.cell.j][r.cell.i], 1);
            EXPECT_LE(seen[r.cell.j][r.cell.i], 7);
        }
        Rows kept = ToRows(move->settle.final);
        // Only the refilled cells take the numbers seen on the screen; each other cell must match
        // the resolver, so a tile that landed in the wrong place still fails.
        for (const make_ten::Refill& r : move->settle.refills)
            kept[r.cell.j][r.cell.i] = seen[r.cell.j][r.cell.i];
        EXPECT_EQ(seen, kept);
        EXPECT_EQ(prefs().GetInt("ModeTenInit"), 1);
    }
}

TEST_F(MakeTenScene, CrazyTimeDoublesThePoints) {
    PrepareSavedGame(PathBoard());
    Enter();
    global().CrazyTimeTime = 20.0f;
    // The same 3 3 4 path that scores 10 in normal play; a running crazy time makes it 20.
    Trace({{0, 0}, {1, 0}, {2, 0}});
    Settle();
    EXPECT_EQ(prefs().GetInt("ModeTenScore"), 20);
}

TEST_F(MakeTenScene, TheGameEndsWhenTheLastNewTileLeavesNoMove) {
    // Only the two 20s can move; after they double, every tile of 10 or
    // more is alone and the new tile has no small partner.
    const Rows dead{{{20, 20, 11, 12, 13},
                     {14, 15, 16, 17, 18},
                     {19, 21, 22, 23, 24},
                     {25, 26, 27, 28, 29},
                     {30, 31, 32, 33, 34}}};
    Rows live = dead;
    // Two equal numbers of 10 or more next to each other can double, so this one changed cell
    // keeps the game going after the same first move.
    live[4][3] = 34;  // beside the other 34
    struct Case {
        const char* what;
        Rows board;
        bool over;
    };
    for (const Case& c : {Case{"dead", dead, true}, Case{"live", live, false}}) {
        SCOPED_TRACE(c.what);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::MakeTen;
        PrepareSavedGame(c.board);
        Enter();
        Trace({{0, 0}, {1, 0}});
        // The slide of one tile, the wait before the refill, the drop of the new tile and a small
        // margin. The end is decided only once the new tile is in place.
        Seconds(0.15f + 0.3f + 0.15f + 0.1f);
        EXPECT_EQ(Number(1, 0), 40);
        // A finished game clears the mark that a running one keeps at 1, and input stays off until
        // the End scene follows.
        EXPECT_EQ(prefs().GetInt("ModeTenInit"), c.over ? 0 : 1);
        EXPECT_EQ(InputOn(), !c.over);
        if (c.over) {
            Seconds(30.0f);
            EXPECT_EQ(SceneName(), "End");
        }
    }
}

TEST_F(MakeTenScene, TheHintPulsesAfterTenIdleSecondsAndATouchStopsIt) {
    PrepareSavedGame(PathBoard());
    Enter();
    // The two waits stand on either side of the ten second limit, 9.9 and then 10.1 in total, so
    // the hint may come neither early nor late.
    Seconds(9.9f);
    EXPECT_FALSE(ctrl().TipEffectRunning());
    Seconds(0.2f);
    ASSERT_TRUE(ctrl().TipEffectRunning());
    const std::vector<Cell> tips = make_ten::FindTip(ToNumbers(PathBoard()));
    EXPECT_EQ(ctrl().tipList, tips);
    Seconds(0.3f);
    // The pulse works on the scale of the tiles, so stopping it has to put the scale back to
    // exactly 1, as checked after the touch below.
    for (Cell c : tips) EXPECT_LT(Tiles()[c.i][c.j]->localScale().x, 1.0f);
    PressAt(ScreenAt(0.0f, -9.0f));  // below the board: not a touch of the board
    Release();
    EXPECT_TRUE(ctrl().TipEffectRunning());
    PressAt(ScreenOf(4, 4));
    EXPECT_FALSE(ctrl().TipEffectRunning());
    for (Cell c : tips) EXPECT_EQ(Tiles()[c.i][c.j]->localScale().x, 1.0f);
    Release();
    // The release starts the count again.
    Seconds(10.2f);
    // The wait of 10.2 seconds is counted from the last release. Time that passed before the touch
    // must not shorten it.
    EXPECT_TRUE(ctrl().TipEffectRunning());
}

TEST_F(MakeTenScene, TouchesInTheSeamsFindNoTile) {
    PrepareSavedGame(PathBoard());
    Enter();
    const float seamX = -4.2f + 1.05f;  // between columns 0 and 1
    PressAt(ScreenAt(seamX, 2.2f));
    EXPECT_TRUE(Selected().empty());
    // A stroke that starts between tiles stays without a selection even when the finger then
    // reaches a tile; only a press on a tile begins a path.
    MoveTo(ScreenOf(1, 0));
    EXPECT_TRUE(Selected().empty());
    Release();
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Seen(), PathBoard());

    PressAt(ScreenOf(0, 0));
    // In the middle of a path the seam is ignored: the selection neither ends nor shrinks, and the
    // next tile joins as if the finger had come straight from the first.
    MoveTo(ScreenAt(seamX, 2.2f));
    EXPECT_EQ(Selected(), (std::vector<Cell>{{0, 0}}));
    MoveTo(ScreenOf(1, 0));
    EXPECT_EQ(Selected(), (std::vector<Cell>{{0, 0}, {1, 0}}));
    Release();
    // Undone: the looks come back, and the next press starts afresh.
    EXPECT_EQ(PictureOf(Tiles()[1][0])->sprite, "Sprites/MyAtlas/Chessatlas/3");
    PressAt(ScreenOf(2, 0));
    EXPECT_EQ(Selected(), (std::vector<Cell>{{2, 0}}));
    Release();
}

TEST_F(MakeTenScene, ScissorsCutRefillsTheColumnByTheRule) {
    Rows rows = PathBoard();
    // Column 0 holds 4 9 9 9 9 from the top. Cutting row 3 lets the three tiles above it fall by
    // one, so the 4 lands in row 1 and the new top tile becomes 10 - 4 = 6. The 9s around it are
    // outside 3..7 and cannot supply the number.
    rows[0][0] = 4;  // falls to [0, 1], the first neighbour of the new top tile
    rows[0][1] = 9;
    rows[1][0] = 9;
    rows[1][1] = 9;
    PrepareSavedGame(rows);
    prefs().SetInt("TotalPut", 3);
    Enter();
    global().SelectTool = GlobalManager::ToolSelect::Sccior;
    PressAt(ScreenOf(0, 3));
    Release();
    Seconds(make_ten::kCutShrink + make_ten::kRefillDelay + make_ten::kMoveTime + 0.05f);
    EXPECT_TRUE(InputOn());
    // A cut uses up the choice of the tool: the next press draws a path again. It also takes one
    // off TotalPut along with the scissors count.
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::None);
    EXPECT_EQ(Number(0, 0), 6);
    EXPECT_EQ(Number(0, 1), 4);
    EXPECT_EQ(prefs().GetInt("ModeTenSccior"), 1);
    EXPECT_EQ(prefs().GetInt("TotalPut"), 2);
}

TEST_F(MakeTenScene, RefreshKeepsTheNumbersAndEndsADeadBoard) {
    const Rows live = PathBoard();
    Rows dead = live;
    for (auto& row : dead)
        for (int& n : row) n = 9;
    // With 9s everywhere but for one 20 and one 40, no order of the tiles has a move: two 9s make
    // 18, and neither large number has an equal. The expected end therefore does not depend on the
    // shuffle.
    dead[0][0] = 20;
    dead[2][2] = 40;
    struct Case {
        const char* what;
        Rows board;
        bool over;
    };
    for (const Case& c : {Case{"live", live, false}, Case{"dead", dead, true}}) {
        SCOPED_TRACE(c.what);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::MakeTen;
        PrepareSavedGame(c.board);
        Enter();
        global().SelectTool = GlobalManager::ToolSelect::Freash;
        ui().Freash();
        EXPECT_FALSE(InputOn());
        Seconds(0.2f + 0.2f + 0.1f);
        std::multiset<int> before, after;
        // Multisets, because the refresh moves tiles to new places: the same numbers must come
        // back in the same quantities, wherever they land.
        for (const auto& row : c.board) before.insert(row.begin(), row.end());
        for (const auto& row : Seen()) after.insert(row.begin(), row.end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(prefs().GetInt("ModeTenFreash"), 1);
        EXPECT_EQ(InputOn(), !c.over);
        EXPECT_EQ(prefs().GetInt("ModeTenInit"), c.over ? 0 : 1);
        if (!c.over) {
            // A refresh of a board that can still be played must not deal an order without a move,
            // so the rule is checked on the board as shown.
            EXPECT_FALSE(make_ten::IsOver(ToNumbers(Seen())));
        }
    }
}

}  // namespace
}  // namespace other_mode_test
