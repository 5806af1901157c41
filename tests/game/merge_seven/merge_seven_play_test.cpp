// The Merge Seven screen end to end in simulated time: landing and return
// rules, turning a pair, merges and cascades played back to the resolver's
// board, blasts, pair order, game over, and input held off while a move runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/chess.hpp"
#include "core/json_helper.hpp"
#include "core/pool.hpp"
#include "merge_seven_scene_fixture.hpp"
#include "modes/merge_seven/merge_seven_piece.hpp"
#include "platform/data_folder.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/frame/common.hpp"

namespace merge_seven_test {
namespace {

using merge_seven::CellCentre;

constexpr Rows kEmpty{};

// The three 1s of a three-group: [1,0] and [2,0] wait for a 1 on [0,0].
constexpr Rows kTwoOnes{{{0, 1, 1, 0, 0}, {}, {}, {}, {}}};

TEST_F(MergeSevenScene, FreshGameStartsEmptyWithASmallOffer) {
    Enter();
    EXPECT_EQ(Shown(), Numbers{});
    EXPECT_EQ(prefs().GetInt("ModeSevenInit"), 1);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(InputOn());
    const auto offer = ui().Offer();
    ASSERT_TRUE(offer);
    for (int n : *offer) EXPECT_TRUE(n == 1 || n == 2) << n;
    std::vector<ChessSave> cells;
    std::string error;
    ASSERT_TRUE(Saving::ParseBoard(Saving::Load("panel7.json"), cells, error)) << error;
    for (const ChessSave& c : cells) EXPECT_TRUE(c.ChessNumber.empty());
}

// A single tile lands on the cell within 0.4 × pitch of its centre, in x and y.
TEST_F(MergeSevenScene, SingleLandsWithinTheNearZoneAndGoesBackOutsideIt) {
    struct Case {
        float dx, dy;
        bool lands;
    };
    const Case cases[] = {{0.0f, 0.0f, true},   {0.69f, 0.69f, true}, {-0.69f, -0.69f, true},
                          {0.70f, 0.0f, false}, {0.0f, 0.70f, false}, {0.0f, -0.70f, false}};
    PrepareSavedGame(kEmpty);
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        Deal({Form::One, {3, 0}});
        const Point centre = CellCentre({2, 2});
        DropSingleAt({centre.x + c.dx, centre.y + c.dy});
        Settle();
        EXPECT_EQ(Shown()[2][2], c.lands ? 3 : 0);
        EXPECT_TRUE(InputOn());
        EXPECT_TRUE(init().NewChessArray[0]->activeSelf() || init().NewChessArray[1]->activeSelf());
        if (c.lands) {
            init().ShowBoard({});
            init().SaveBoard();
        }
    }
}

TEST_F(MergeSevenScene, APieceOverANumberOrOffTheBoardGoesBackUnchanged) {
    Rows rows{};
    rows[2][2] = 5;
    PrepareSavedGame(rows);
    Enter();
    struct Case {
        const char* what;
        merge_seven::Offer offer;
        Point at;
    };
    const Point filled = CellCentre({2, 2});
    const Point rightOfFilled = CellCentre({1, 2});  // pair: child 1 lands on the 5
    const Case cases[] = {
        {"single on a number", {Form::One, {1, 0}}, filled},
        {"single below the board", {Form::One, {1, 0}}, {0.0f, -5.9f}},
        {"pair half on a number", {Form::Two, {1, 2}}, {rightOfFilled.x + 0.8f, rightOfFilled.y}},
        {"pair half off the board",
         {Form::Two, {1, 2}},
         {CellCentre({4, 0}).x + 0.8f, CellCentre({4, 0}).y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(c.offer);
        if (c.offer.form == Form::One) {
            DropSingleAt(c.at);
        } else {
            DropPairAt(c.at);
        }
        EXPECT_FALSE(InputOn());
        Seconds(merge_seven::kReturn + 0.05f);
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(Shown(), FromRows(rows));
        const auto offer = ui().Offer();
        ASSERT_TRUE(offer);
        EXPECT_EQ((*offer)[0], c.offer.numbers[0]);
        if (c.offer.form == Form::Two) {
            EXPECT_EQ(HolderPlace(0), 0);  // still lying: a return does not turn
            EXPECT_TRUE(init().Rotate->activeSelf());
        }
    }
}

// Taps turn the pair a quarter turn clockwise: left -> top -> right -> bottom.
TEST_F(MergeSevenScene, TapsTurnThePairAQuarterEachAndALandingLaysItDownAgain) {
    PrepareSavedGame(kEmpty);
    Enter();
    Deal({Form::Two, {4, 5}});
    const int expected[][2] = {{1, 3}, {2, 0}, {3, 1}, {0, 2}};
    for (const auto& places : expected) {
        std::string error;
        ASSERT_TRUE(ui().Turn(error)) << error;
        EXPECT_FALSE(InputOn());
        Seconds(2 * merge_seven::kTurnHalf + 0.05f);
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(HolderPlace(0), places[0]);
        EXPECT_EQ(HolderPlace(1), places[1]);
    }
    std::string error;
    ASSERT_TRUE(ui().Turn(error));
    Seconds(0.4f);
    Place(1, 1);  // standing: child 0 on [1,1], child 1 below it
    Settle();
    EXPECT_EQ(Shown()[1][1], 4);
    EXPECT_EQ(Shown()[1][2], 5);
    EXPECT_EQ(HolderPlace(0), 0);
    EXPECT_EQ(HolderPlace(1), 2);
}

TEST_F(MergeSevenScene, AShortWiggleTurnsAndATouchDuringATurnDoesNothing) {
    PrepareSavedGame(kEmpty);
    Enter();
    Deal({Form::Two, {1, 2}});
    const Point h = Holder(1);
    Press(h);
    Drag({h.x + 0.9f, h.y + 0.9f});
    Release();
    Seconds(merge_seven::kTapReturn + 0.05f);
    // A second touch while the turn runs: no pick-up, no second turn.
    Press(h);
    Drag({h.x, h.y + 3.0f});
    Release();
    Settle();
    EXPECT_EQ(HolderPlace(0), 1);
    EXPECT_EQ(Shown(), Numbers{});
    // Dragged 1.0 away the pair is picked up and floats 2.0 above the finger.
    Press(h);
    Drag({h.x + 1.001f, h.y});  // 1.0 and a hair for the screen round trip
    Seconds(merge_seven::kPairPickUp + 0.05f);
    const engine::Vec3 copy = e.Find("cloneObj")->GetChild(1).position();
    EXPECT_NEAR(copy.x, h.x + 1.001f, 1e-2);
    EXPECT_NEAR(copy.y, h.y + merge_seven::kFingerDelta, 1e-2);
    EXPECT_FALSE(init().Rotate->activeSelf());
    Release();
    Settle();
}

// The move played back: at the end the cells show the resolver's board;
// input is off from the landing until the move has settled.
TEST_F(MergeSevenScene, PlayedBackMovesEndOnTheResolversBoard) {
    struct Case {
        const char* what;
        Rows rows;
        merge_seven::Offer piece;
        merge_seven::Drop drop;
    };
    const Case cases[] = {
        {"three-group", kTwoOnes, {Form::One, {1, 0}}, {{0, 0}, std::nullopt}},
        {"cascade 2 -> 3 -> 4",
         {{{0, 2, 2, 0, 0}, {3, 3, 0, 0, 0}, {}, {}, {}}},
         {Form::One, {2, 0}},
         {{0, 0}, std::nullopt}},
        {"five in a line",
         {{{0, 3, 3, 3, 3}, {}, {}, {}, {}}},
         {Form::One, {3, 0}},
         {{0, 0}, std::nullopt}},
        {"pair, smaller first",
         {{{2, 0, 0, 0, 0}, {0, 0, 3, 3, 0}, {2, 0, 0, 0, 0}, {}, {}}},
         {Form::Two, {3, 2}},
         {{1, 1}, merge_seven::Cell{0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::MergeSeven;
        prefs().SetInt("Sound", 1);
        PrepareSavedGame(c.rows);
        Enter();
        const auto move = merge_seven::ResolveLanding(FromRows(c.rows), c.piece, c.drop, false);
        ASSERT_TRUE(move);
        Deal(c.piece);
        if (c.piece.form == Form::Two) {
            // child 1 left of child 0: two quarter turns
            for (int k = 0; k < merge_seven::TurnsBetween(merge_seven::kLying, {2}); ++k) {
                std::string error;
                ASSERT_TRUE(ui().Turn(error)) << error;
                Seconds(0.35f);
            }
        }
        Place(c.drop.first.i, c.drop.first.j);
        EXPECT_FALSE(InputOn());
        Seconds(move->endAt - 0.05f);
        EXPECT_FALSE(InputOn());
        Seconds(0.1f);
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(Shown(), move->board);
        EXPECT_EQ(Score(), move->points);
    }
}

TEST_F(MergeSevenScene, AThreeGroupRisesAtTheArrivalWithItsPointsAndSound) {
    PrepareSavedGame(kTwoOnes);
    Enter();
    Deal({Form::One, {1, 0}});
    Place(0, 0);
    // Three layers in a line: the far 1 leaves at 0.15 s, layer 1 reaches the
    // root at 0.45 s.
    Seconds(0.4f);
    EXPECT_EQ(Shown()[0][0], 1);
    EXPECT_EQ(Shown()[1][0], 0);
    EXPECT_EQ(Shown()[2][0], 0);
    Seconds(0.1f);
    EXPECT_EQ(Shown()[0][0], 2);
    EXPECT_EQ(Score(), 3);
    EXPECT_EQ(LastMoveClip(), "Audio/combo1");
    // The floating points, a little smaller than the cells' numbers.
    engine::GameObject* points = ui().poptipPool()->GetObject();
    ASSERT_TRUE(points);
    EXPECT_EQ(points->GetComponent<engine::TextMesh>()->text, "3");
    EXPECT_EQ(points->GetComponent<engine::TextMesh>()->fontSize, merge_seven::kPoptipFontSize);
    Settle();
    EXPECT_FALSE(ui().scene().Good->activeSelf());  // one merge: no praise
}

TEST_F(MergeSevenScene, ATwoMergeCascadeIsPraisedAtTheBannersPlace) {
    PrepareSavedGame({{{0, 2, 2, 0, 0}, {3, 3, 0, 0, 0}, {}, {}, {}}});
    Enter();
    const engine::Vec3 bannerHome = ui().scene().Good->localPosition();
    Deal({Form::One, {2, 0}});
    Place(0, 0);
    Settle();
    EXPECT_EQ(Shown()[0][0], 4);
    EXPECT_EQ(Score(), 2 * 3 + 3 * 3);
    EXPECT_TRUE(ui().scene().Good->activeSelf());
    EXPECT_EQ(ui().scene().Good->localPosition(), bannerHome);
    EXPECT_EQ(ui().scene().ScoreMusicManager->clip, "Audio/good");
    EXPECT_EQ(LastMoveClip(), "Audio/combo2");
    EXPECT_EQ(prefs().GetInt("ModeSevenNumber"), 4);
}

// Sevens blast their 3 x 3 area: cleared 0.4 s after the merge, input and the
// next offer 0.7 s after it; the cleared board reaches the disk with the
// move's points, once the move is over.
TEST_F(MergeSevenScene, SevensBlastTheirAreaAndScoreIt) {
    const Rows rows{{{0, 7, 7, 4, 0}, {2, 3, 1, 0, 0}, {5, 0, 0, 0, 0}, {}, {6, 0, 0, 0, 0}}};
    PrepareSavedGame(rows, 10);
    Enter();
    Deal({Form::One, {7, 0}});
    Place(0, 0);
    // Three 7s in a line: three layers, the merge at 0.45 s.
    Seconds(0.5f);
    EXPECT_EQ(Shown()[0][0], 7);
    EXPECT_TRUE(Active("ClearEffect"));
    EXPECT_TRUE(ui().scene().Good->activeSelf());
    EXPECT_NE(ui().scene().Good->localPosition(), ui()._clearPos);
    EXPECT_EQ(Score(), 10);
    Seconds(0.4f);  // 0.9 s: the area is cleared
    const Numbers after = Shown();
    EXPECT_EQ(after[0][0], 0);
    EXPECT_EQ(after[1][0], 0);
    EXPECT_EQ(after[2][0], 0);  // emptied by the merge
    EXPECT_EQ(after[0][1], 0);
    EXPECT_EQ(after[1][1], 0);
    EXPECT_EQ(after[3][0], 4);  // outside the area
    EXPECT_EQ(after[2][1], 1);
    EXPECT_EQ(after[0][2], 5);
    EXPECT_EQ(Score(), 10 + 21 + 2 + 3);
    EXPECT_FALSE(InputOn());
    std::vector<ChessSave> cells;
    std::string error;
    ASSERT_TRUE(Saving::ParseBoard(Saving::Load("panel7.json"), cells, error)) << error;
    EXPECT_EQ(cells[1].ChessNumber, "2") << "the board before the move, until it is over";
    EXPECT_EQ(prefs().GetInt("ModeSevenScore"), 10 + 21 + 2 + 3);
    Seconds(0.3f);  // 1.2 s: past 0.7 s after the merge
    EXPECT_TRUE(InputOn());
    ASSERT_TRUE(Saving::ParseBoard(Saving::Load("panel7.json"), cells, error)) << error;
    EXPECT_TRUE(cells[0].ChessNumber.empty());
    EXPECT_TRUE(cells[1].ChessNumber.empty());  // [0,1] held the 2
    EXPECT_EQ(cells[2].ChessNumber, "5");
    EXPECT_FALSE(Active("ClearEffect"));
    EXPECT_TRUE(ui().Offer());
}

TEST_F(MergeSevenScene, ABlastThatEmptiesTheBoardOffersASingleOne) {
    PrepareSavedGame({{{0, 7, 7, 0, 0}, {}, {}, {}, {}}});
    Enter();
    Deal({Form::One, {7, 0}});
    Place(0, 0);
    Settle();
    EXPECT_EQ(Shown(), Numbers{});
    ASSERT_TRUE(ui().Offer());
    EXPECT_EQ(*ui().Offer(), std::vector<int>{1});
    EXPECT_EQ(global().sevenfreash, GlobalManager::ModeSevenFreashCount::One);
}

// A pair 3 (child 0) and 2 (child 1): the 2 resolves first, rises to 3, and
// the pair's 3 then gathers the 3s into its own cell.
TEST_F(MergeSevenScene, APairResolvesItsSmallerNumberFirst) {
    const Rows rows{{{0, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 0, 2, 0}, {0, 0, 2, 0, 0}, {}}};
    PrepareSavedGame(rows);
    Enter();
    Deal({Form::Two, {3, 2}});
    Place(1, 2);  // lying: the 3 on [1,2], the 2 on [2,2]
    Settle();
    const auto move = merge_seven::ResolveLanding(FromRows(rows), {Form::Two, {3, 2}},
                                                  {{1, 2}, merge_seven::Cell{2, 2}}, false);
    ASSERT_TRUE(move);
    ASSERT_GE(move->merges.size(), 2u);
    EXPECT_EQ(move->merges[0].number, 2);
    EXPECT_EQ(Shown(), move->board);
    EXPECT_EQ(Shown()[2][2], 0);  // the 2's cell gave its 3 away
    EXPECT_EQ(Shown()[1][2], 4);  // the pair's 3 gathered the 3s
}

TEST_F(MergeSevenScene, FillingTheLastCellWithoutAMergeEndsTheGame) {
    Rows rows{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) rows[j][i] = (i + 2 * j) % 6 + 1;
    rows[0][0] = 0;  // neighbours 2 (right) and 3 (below)
    PrepareSavedGame(rows, 40);
    Enter();
    Deal({Form::One, {5, 0}});
    Place(0, 0);
    Seconds(0.2f);
    EXPECT_EQ(prefs().GetInt("ModeSevenInit"), 0);
    EXPECT_FALSE(InputOn());
    const int sum = merge_seven::GameOverSum(Shown());
    EXPECT_EQ(Score(), 40 + sum);
    EXPECT_TRUE(ui().IsGameOver());
    Seconds(12.0f);
    EXPECT_TRUE(e.Find("EndMarker"));
}

TEST_F(MergeSevenScene, ARestoredFullBoardEndsTheGameWithItsScore) {
    Rows rows{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) rows[j][i] = (i + 2 * j) % 6 + 1;
    PrepareSavedGame(rows, 10);
    Enter();
    EXPECT_EQ(prefs().GetInt("ModeSevenInit"), 0);
    EXPECT_EQ(Score(), 10 + merge_seven::GameOverSum(FromRows(rows)));
    EXPECT_FALSE(InputOn());
    Seconds(12.0f);
    EXPECT_TRUE(e.Find("EndMarker"));
}

// The end adds what the board shows, also for cells that a blast emptied.
TEST_F(MergeSevenScene, AGameEndingAfterABlastSumsWhatTheBoardShows) {
    Rows rows{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) rows[j][i] = (i + 2 * j) % 6 + 1;
    rows[0] = {0, 7, 7, 4, 5};  // row 0: the 7s wait for a third on [0,0]
    rows[1][0] = 2;
    rows[1][1] = 6;
    PrepareSavedGame(rows);
    Enter();
    Deal({Form::One, {7, 0}});
    Place(0, 0);
    Settle();
    // [0,0] [1,0] [2,0] [0,1] [1,1] are empty now; fill them with numbers that stay put.
    const std::pair<merge_seven::Cell, int> fills[] = {
        {{0, 0}, 1}, {{1, 0}, 3}, {{2, 0}, 1}, {{0, 1}, 2}, {{1, 1}, 4}};
    const int scoreBefore = Score();
    for (const auto& [cell, n] : fills) {
        ASSERT_EQ(Shown()[cell.i][cell.j], 0);
        Deal({Form::One, {n, 0}});
        Place(cell.i, cell.j);
        Seconds(0.2f);
        if (InputOn() || !ui().IsGameOver()) Settle();
    }
    ASSERT_TRUE(ui().IsGameOver());
    EXPECT_EQ(Score(), scoreBefore + merge_seven::GameOverSum(Shown()));
}

// A quick release lands the single tile while its 0.1 s pick-up still runs;
// the pick-up's end must not hand input back to the resolving board, and a
// second drop meanwhile places nothing.
TEST_F(MergeSevenScene, ATouchDuringARunningCascadeNeitherPicksUpNorPlaces) {
    PrepareSavedGame({{{}, {}, {}, {}, {0, 1, 1, 0, 0}}});
    Enter();
    Deal({Form::One, {1, 0}});
    // Pressed here, the tile rises towards [1,3] and is over it after three frames.
    Press({CellCentre({1, 3}).x, CellCentre({1, 3}).y - merge_seven::kFingerDelta - 0.25f});
    Frames(3);
    Release();
    ASSERT_EQ(ctrl().phase(), SevenCtrlManager::Phase::Resolving);
    Seconds(merge_seven::kSinglePickUp + 0.05f);
    EXPECT_FALSE(ctrl().TouchEnabled());
    EXPECT_FALSE(global().CanPressUI);
    Press(Holder(0));
    Drag({CellCentre({3, 1}).x, CellCentre({3, 1}).y - merge_seven::kFingerDelta});
    Release();
    EXPECT_EQ(Shown()[3][1], 0);
    EXPECT_EQ(ctrl().phase(), SevenCtrlManager::Phase::Resolving);
    Settle();
    EXPECT_EQ(Shown()[1][3], 2);
    EXPECT_EQ(Shown()[1][4], 0);
    EXPECT_EQ(Shown()[3][1], 0);
}

TEST_F(MergeSevenScene, ABlastDuringARefreshRescanLeavesInputOffUntilTheRescanEnds) {
    // Column 0 holds three 7s (the walk's first group); three 1s far away
    // merge after the blast.
    PrepareSavedGame(
        {{{7, 0, 0, 0, 0}, {7, 0, 0, 0, 0}, {7, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}}});
    Enter();
    const auto rescan =
        merge_seven::ResolveRescan(Shown(), init().offer(), false, [](int a, int) { return a; });
    ASSERT_EQ(rescan.merges.size(), 2u);
    ASSERT_TRUE(rescan.merges[0].blast);
    const float blastTimer = rescan.merges[0].Arrival() + merge_seven::kBlastTimer;
    ASSERT_GT(rescan.inputAt, blastTimer + 0.1f);
    ctrl().ScanWithFreash();
    Seconds(blastTimer + 0.05f);
    EXPECT_FALSE(InputOn());
    Seconds(rescan.inputAt - blastTimer);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Shown(), rescan.board);
}

TEST_F(MergeSevenScene, AnUnreadableSavedBoardStartsAFreshGameOnScreenAndOnTheBoard) {
    struct Case {
        const char* what;
        std::string text;
    };
    std::vector<ChessSave> eight(25, ChessSave{"", 0});
    eight[3] = {"8", 0};  // above the sevens, which blast
    const Case cases[] = {
        {"not a board", "{\"Items\":[{\"ChessNumber\":\"9\"}]}"},
        {"a cell of 8", JsonHelper::ToJson(eight, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs().SetInt("ModeSevenInit", 1);
        prefs().SetInt("ModeSevenScore", 77);
        ASSERT_TRUE(Saving::Save("panel7.json", c.text));
        Saving::ForgetBoardCopy("panel7.json");
        Enter();
        EXPECT_EQ(Shown(), Numbers{});
        EXPECT_EQ(Score(), 0);
        EXPECT_EQ(ui().scene().ScoreTxt->text, "0");
        EXPECT_EQ(prefs().GetInt("ModeSevenInit"), 1);
        // The broken file is kept for a look; the fresh game is saved in its place.
        std::size_t aside = 0;
        for (const auto& f : std::filesystem::directory_iterator(e.dataFolder().Root())) {
            const std::string name = f.path().filename().string();
            if (name.rfind("panel7.json.corrupt", 0) == 0) {
                ++aside;
                std::filesystem::remove(f.path());
            }
        }
        EXPECT_EQ(aside, 1u);
        e.scenes().LoadScene("Start");
        Frames(2);
    }
}

TEST_F(MergeSevenScene, ARestoredGameShowsItsBoardAndScore) {
    const Rows rows{{{7, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {}, {}, {0, 0, 0, 0, 6}}};
    PrepareSavedGame(rows, 123);
    Enter();
    EXPECT_EQ(Shown(), FromRows(rows));
    EXPECT_EQ(ui().scene().ScoreTxt->text, "123");
    EXPECT_EQ(PictureOf(init().ChessArray[0][0])->sprite, "Sprites/BG/y");
    EXPECT_EQ(PictureOf(init().ChessArray[4][4])->sprite, "Sprites/MyAtlas/Chessatlas/6");
    EXPECT_TRUE(PictureOf(init().ChessArray[1][0])->sprite.empty());
}

}  // namespace
}  // namespace merge_seven_test

namespace merge_seven_test {
namespace {

// Scissors: the release after a press on a cell cuts it, sevens included,
// without a blast or a rescan; the offer comes back; the cut board is saved.
TEST_F(MergeSevenScene, TheScissorsCutOneTileAndTheOfferComesBack) {
    const Rows rows{{{7, 7, 0, 0, 0}, {3, 0, 0, 0, 0}, {}, {}, {}}};
    PrepareSavedGame(rows);
    prefs().SetInt("TotalPut", 2);
    Enter();
    ui().PressScciorBtn();
    ui().UseToolBtn();
    ASSERT_EQ(global().SelectTool, GlobalManager::ToolSelect::Sccior);
    EXPECT_FALSE(init().NewChessArray[0]->activeSelf() || init().NewChessArray[1]->activeSelf());
    // A press off the board keeps the scissors in hand.
    Press({0.0f, 6.0f});
    Release();
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::Sccior);
    Press(CellCentre({1, 0}));
    Release();
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::None);
    EXPECT_FALSE(InputOn());
    Seconds(merge_seven::kCutShrink + 0.05f);
    EXPECT_TRUE(InputOn());
    Numbers expected = FromRows(rows);
    expected[1][0] = 0;
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(prefs().GetInt("TotalPut"), 1);
    EXPECT_EQ(prefs().GetInt("ModeSevenSccior"), 1);
    EXPECT_TRUE(init().NewChessArray[0]->activeSelf() || init().NewChessArray[1]->activeSelf());
    std::vector<ChessSave> cells;
    std::string error;
    ASSERT_TRUE(Saving::ParseBoard(Saving::Load("panel7.json"), cells, error)) << error;
    EXPECT_TRUE(cells[5].ChessNumber.empty());  // [1,0]
    EXPECT_EQ(cells[0].ChessNumber, "7");
}

// The next-piece swap draws from the board's largest number, at least 2,
// and holds input off while the tiles shrink and grow back.
TEST_F(MergeSevenScene, TheNextPieceSwapDrawsFromTheBoardsLargestNumber) {
    struct Case {
        Rows rows;
        int max;
    };
    const Case cases[] = {
        {{{{1, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {}, {}, {}}}, 2},
        {{{{1, 0, 0, 0, 0}, {0, 5, 0, 0, 0}, {}, {}, {}}}, 5},
    };
    for (const Case& c : cases) {
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::MergeSeven;
        PrepareSavedGame(c.rows);
        Enter();
        for (int round = 0; round < 8; ++round) {
            ui().NextOne();
            EXPECT_FALSE(InputOn());
            Seconds(merge_seven::kSwapShrink + merge_seven::kSwapGrow + 0.05f);
            ASSERT_TRUE(InputOn());
            const auto offer = ui().Offer();
            ASSERT_TRUE(offer);
            for (int n : *offer) EXPECT_TRUE(n >= 1 && n <= c.max) << n;
            EXPECT_EQ(init().NewChessArray[0]->GetChild(0).localScale().x, merge_seven::kCellScale);
        }
    }
}

// The refresh on this board: shrink, shuffle, grow back to the cell scale,
// and 0.5 s later the rescan; with no three alike nothing merges and the
// waiting single comes back unchanged.
TEST_F(MergeSevenScene, TheRefreshShufflesGrowsBackToTheCellScaleAndRescans) {
    const Rows rows{{{1, 1, 2, 2, 0}, {3, 3, 4, 4, 0}, {5, 5, 6, 6, 0}, {}, {}}};
    PrepareSavedGame(rows);
    prefs().SetInt("TotalFreash", 2);
    Enter();
    Deal({Form::One, {4, 0}});
    ui().PressFreashBtn();
    ui().UseToolBtn();
    const float grown = merge_seven::kRefreshShrink + merge_seven::kRefreshGrow;
    Seconds(grown + merge_seven::kRefreshScanDelay - 0.1f);
    EXPECT_FALSE(InputOn());
    Seconds(0.2f);
    EXPECT_TRUE(InputOn());
    std::vector<int> before, after;
    for (const auto& column : FromRows(rows))
        for (int n : column) before.push_back(n);
    for (const auto& column : Shown())
        for (int n : column) after.push_back(n);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    for (const auto& column : init().ChessArray)
        for (engine::GameObject* cell : column)
            EXPECT_FLOAT_EQ(cell->localScale().x, merge_seven::kCellScale);
    EXPECT_EQ(ui().Offer(), std::vector<int>{4});
    EXPECT_TRUE(init().NewChessArray[0]->activeSelf());
    EXPECT_EQ(prefs().GetInt("ModeSevenFreash"), 1);
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::None);
}

TEST_F(MergeSevenScene, TheFirstVisitTeachesFirstAndBuildsTheBoardAfterwards) {
    prefs().DeleteKey("ModeSevenFirst");
    Enter();
    EXPECT_TRUE(ui().scene().TeachPanel->activeSelf());
    EXPECT_EQ(ui().scene().TeachOnePic->sprite, "Sprites/English/jc4_1En");
    EXPECT_EQ(ui().scene().TeachTwoPic->sprite, "Sprites/English/jc4_2En");
    EXPECT_EQ(ui().Board(), nullptr);
    EXPECT_EQ(prefs().GetInt("ModeSevenFirst"), 1);
    ui().CloseTeach();
    Frames(2);
    ASSERT_NE(ui().Board(), nullptr);
    EXPECT_EQ(Shown(), Numbers{});
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(ui().Offer());
}

// Breaks, the welcome-back panel and the restart panel hide the waiting
// piece; afterwards it shows again as it was (a pair with its indicator).
TEST_F(MergeSevenScene, TheOfferHidesAroundABreakAndComesBackAsItWas) {
    PrepareSavedGame(kEmpty);
    Enter();
    for (const merge_seven::Offer& offer :
         {merge_seven::Offer{Form::One, {3, 0}}, merge_seven::Offer{Form::Two, {1, 4}}}) {
        SCOPED_TRACE(offer.form == Form::One ? "single" : "pair");
        Deal(offer);
        const bool pair = offer.form == Form::Two;
        ui().AdBreakBefore();
        EXPECT_FALSE(init().NewChessArray[0]->activeSelf());
        EXPECT_FALSE(init().NewChessArray[1]->activeSelf());
        EXPECT_FALSE(init().Rotate->activeSelf());
        ui().AdBreakAfter();
        EXPECT_EQ(init().NewChessArray[0]->activeSelf(), !pair);
        EXPECT_EQ(init().NewChessArray[1]->activeSelf(), pair);
        EXPECT_EQ(init().Rotate->activeSelf(), pair);
        ui().ReStartBtn();
        EXPECT_FALSE(init().Rotate->activeSelf());
        ui().Continue();
        EXPECT_EQ(init().Rotate->activeSelf(), pair);
        const std::vector<int> shown = pair ? std::vector<int>{1, 4} : std::vector<int>{3};
        EXPECT_EQ(ui().Offer(), shown);
    }
}

TEST_F(MergeSevenScene, TheNextPieceVideoWithoutAVideoOnlySaysSo) {
    PrepareSavedGame(kEmpty);
    Enter();
    const auto before = ui().Offer();
    ui().VideoRewardNewChess();
    // The pop-up follows the device's language, as every pop-up of the shell.
    const bool chinese = VelkoLib::Common::instance().isChineseLanguge() == 1;
    EXPECT_EQ(ui().scene().popUp->text, chinese ? "暂无资源" : "No resources");
    EXPECT_TRUE(ui().scene().popUp->gameObject().parent()->activeSelf());
    EXPECT_EQ(ui().Offer(), before);
    EXPECT_TRUE(InputOn());
}

}  // namespace
}  // namespace merge_seven_test
