// Piece handling as geometry: cell centres, which cell a released piece
// lands on or whether it goes back, the tap zone and finger offset, the
// pair's quarter turns, every legal drop, and the scissors on this board.
#include "modes/merge_seven/merge_seven_piece.hpp"

#include <gtest/gtest.h>

#include <set>

#include "modes/merge_seven/merge_seven_move.hpp"
#include "tests/game/merge_seven/merge_seven_fixture.hpp"

namespace {

using namespace merge_seven;
using merge_seven_test::Calm;

// Positions come out of float arithmetic, so they are compared with a small tolerance instead of
// exactly.
void ExpectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// The point halfway between two cells, where the middle of a pair must be for its tiles to cover
// both.
Point Mid(Cell a, Cell b) {
    const Point pa = CellCentre(a), pb = CellCentre(b);
    return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
}

// The first index runs to the right and the second downwards, so y falls as j grows: [2,3] is at x
// = -3.46 + 3.48 = 0.02 and y = 1.97 - 5.22 = -3.25.
TEST(MergeSevenGeometry, CellCentresFromTheTopLeftAtTheBoardPitch) {
    ExpectNear(CellCentre({0, 0}), {-3.46f, 1.97f});
    ExpectNear(CellCentre({2, 3}), {-3.46f + 2 * 1.74f, 1.97f - 3 * 1.74f});
    ExpectNear(CellCentre({4, 4}), {-3.46f + 4 * 1.74f, 1.97f - 4 * 1.74f});
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            EXPECT_EQ(GetNearObject(CellCentre({i, j})), (Cell{i, j}));
        }
    }
}

// The limit is 0.4 × 1.74 = 0.696, so 0.69 lands and 0.70 does not. It holds for each axis by
// itself: 0.69 off in both is about 0.98 away in a straight line and still lands. The zones of
// neighbouring cells don't meet, so a tile halfway between them, 0.87 from each, goes back.
TEST(MergeSevenLanding, SingleLandsWithin0_4PitchOfAnEmptyCellElseGoesBack) {
    Numbers board{};
    board[3][2] = 4;
    const Point c = CellCentre({2, 2});
    struct Case {
        const char* name;
        Point tile;
        std::optional<Drop> drop;
    };
    const Case cases[] = {
        {"centre", c, Drop{{2, 2}, std::nullopt}},
        {"0.69 off in x and y", {c.x + 0.69f, c.y - 0.69f}, Drop{{2, 2}, std::nullopt}},
        {"0.70 off in x", {c.x + 0.70f, c.y}, std::nullopt},
        {"0.70 off in y", {c.x, c.y + 0.70f}, std::nullopt},
        {"between two cells", {c.x + 0.87f, c.y}, std::nullopt},
        {"on a number", CellCentre({3, 2}), std::nullopt},
        {"above the board", {c.x, 1.97f + 1.0f}, std::nullopt},
        {"left of the board", {-3.46f - 0.8f, c.y}, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(LandSingle(board, k.tile), k.drop);
    }
}

// Drop.first is the cell of child 0 and Drop.second that of child 1, so turning the pair twice
// over the same two cells swaps them. One half without an empty cell sends the whole pair back. In
// the last case the tiles are 0.8 to either side of a cell centre, which is beyond 0.696 from that
// centre and from the neighbours' (0.94).
TEST(MergeSevenLanding, PairNeedsBothCellsEmptyElseGoesBackUnturned) {
    Numbers board{};
    board[3][2] = 4;
    struct Case {
        const char* name;
        Point copy;
        PairPose pose;
        std::optional<Drop> drop;
    };
    const Case cases[] = {
        {"lying", Mid({1, 2}, {2, 2}), {0}, Drop{{1, 2}, {{2, 2}}}},
        {"standing", Mid({2, 0}, {2, 1}), {1}, Drop{{2, 0}, {{2, 1}}}},
        {"lying, turned twice", Mid({1, 2}, {2, 2}), {2}, Drop{{2, 2}, {{1, 2}}}},
        {"standing, child 0 below", Mid({0, 3}, {0, 4}), {3}, Drop{{0, 4}, {{0, 3}}}},
        {"one half on a number", Mid({2, 2}, {3, 2}), {0}, std::nullopt},
        {"one half off the board",
         {CellCentre({4, 0}).x + 0.87f, CellCentre({4, 0}).y},
         {0},
         std::nullopt},
        {"both halves between cells", CellCentre({1, 1}), {0}, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(LandPair(board, k.copy, k.pose), k.drop);
    }
}

TEST(MergeSevenPair, EachTapTurnsAQuarterClockwise) {
    // Tile A (child 0) and tile B (child 1) as they sit after 0..4 taps.
    struct Case {
        int taps;
        Point a;
        Point b;
    };
    const Case cases[] = {
        {0, {-0.8f, 0.0f}, {0.8f, 0.0f}},  // lying, A left
        {1, {0.0f, 0.8f}, {0.0f, -0.8f}},  // standing, A on top
        {2, {0.8f, 0.0f}, {-0.8f, 0.0f}},  // lying, B left
        {3, {0.0f, -0.8f}, {0.0f, 0.8f}},  // standing, B on top
        {4, {-0.8f, 0.0f}, {0.8f, 0.0f}},  // back at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        PairPose pose = kLying;
        for (int t = 0; t < c.taps; ++t) pose = Turned(pose);
        // Compared exactly, so the offsets must be free of rounding error after every turn.
        EXPECT_EQ(TileOffset(pose, 0), c.a);
        EXPECT_EQ(TileOffset(pose, 1), c.b);
        // Turns count modulo 4: after four taps the pose can't be told from the starting one.
        EXPECT_EQ(TurnsBetween(PairPose{}, pose), c.taps % 4);
    }
    // Counting goes forward only and wraps, so 3 to 0 is one more turn and not three back.
    EXPECT_EQ(TurnsBetween(PairPose{3}, PairPose{0}), 1);
}

// The zone is a square around the point of the press: 0.9 off in both axes is inside, 1.0 off in
// one is outside. A held piece floats 2.0 above the finger. Inside the zone the piece moves from
// its home by the finger's own movement, here (0.5, 0.5), without that lift.
TEST(MergeSevenPair, TapZoneAndFingerOffset) {
    const Point down{1.0f, -6.0f};
    struct Case {
        Point finger;
        bool inZone;
    };
    const Case cases[] = {
        {{1.0f, -6.0f}, true},  {{1.9f, -5.1f}, true},  {{0.1f, -6.9f}, true},
        {{2.0f, -6.0f}, false}, {{1.0f, -7.0f}, false}, {{1.5f, -4.5f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InTapZone(down, c.finger), c.inZone) << c.finger.x << "," << c.finger.y;
    }
    ExpectNear(HeldPoint({0.5f, -3.0f}), {0.5f, -1.0f});
    ExpectNear(TapZonePoint({0.0f, -6.45f}, down, {1.5f, -5.5f}), {0.5f, -5.95f});
}

// Checks the list of drops against the code that lands and resolves them, so that each listed drop
// can be reached by a real release. An empty board has 20 horizontal and 20 vertical neighbour
// pairs, and each counts twice because the two tiles differ.
TEST(MergeSevenDrops, EveryLegalDropIsTakenByTheResolver) {
    struct Case {
        const char* name;
        Numbers board;
        Form form;
        std::size_t drops;
    };
    Numbers oneGap = Calm();
    oneGap[2][3] = 0;
    Numbers twoGaps = oneGap;
    twoGaps[2][4] = 0;
    const Case cases[] = {
        {"empty board, single", Numbers{}, Form::One, 25},
        {"empty board, pair", Numbers{}, Form::Two, 80},  // 40 side-by-side pairs, both ways
        {"one gap, single", oneGap, Form::One, 1},
        {"one gap, pair", oneGap, Form::Two, 0},
        {"two gaps, pair", twoGaps, Form::Two, 2},
        {"full board", Calm(), Form::One, 0},
        {"nothing waiting", Numbers{}, Form::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PairPose> poses;
        // poses runs parallel to drops for a pair: entry k is the pose that puts the tiles on the
        // cells of drop k.
        const auto drops = LegalDrops(c.board, c.form, &poses);
        EXPECT_EQ(drops.size(), c.drops);
        const Offer piece{c.form, {1, 2}};
        std::set<std::pair<int, int>> distinct;
        for (std::size_t k = 0; k < drops.size(); ++k) {
            const Drop& d = drops[k];
            EXPECT_TRUE(ResolveLanding(c.board, piece, d, false).has_value());
            if (c.form == Form::Two) {
                // Stops the test here if the lengths differ, since poses[k] is read next.
                ASSERT_EQ(poses.size(), drops.size());
                EXPECT_EQ(SecondCell(d.first, poses[k]), d.second);
                // The pair copy placed for that pose over the cells lands there.
                EXPECT_EQ(LandPair(c.board, Mid(d.first, *d.second), poses[k]), d);
                // FingerPointFor must undo the lift of HeldPoint: a finger at the point it returns
                // has to land the piece on this very drop.
                EXPECT_EQ(LandPair(c.board, HeldPoint(FingerPointFor(d.first, c.form, poses[k])),
                                   poses[k]),
                          d);
            } else {
                EXPECT_EQ(LandSingle(c.board, HeldPoint(FingerPointFor(d.first, c.form))), d);
            }
            // Each cell becomes one number from 0 to 24, and -1 stands for no second cell. First
            // and second stay apart in the key, so the same two cells the other way round are a
            // different drop.
            const int second = d.second ? d.second->i * 5 + d.second->j : -1;
            distinct.insert({d.first.i * 5 + d.first.j, second});
        }
        // A drop listed twice would shrink the set and show up here.
        EXPECT_EQ(distinct.size(), drops.size());
    }
}

// The three sevens touch, so a merge run by the cut would change more than the pressed cell.
TEST(MergeSevenScissors, CutsTheTileUnderThePressWithoutAnyMerge) {
    Numbers board{};
    board[1][1] = 7, board[1][2] = 7, board[2][1] = 7;
    EXPECT_EQ(CutTarget(board, CellCentre({1, 1})), (Cell{1, 1}));
    EXPECT_EQ(CutTarget(board, CellCentre({3, 3})), std::nullopt);            // empty: stay in hand
    EXPECT_EQ(CutTarget(board, {CellCentre({1, 1}).x, 5.0f}), std::nullopt);  // off the board
    // Taken from the board before the cut, so the comparison covers all 25 cells and not just the
    // one that was cut.
    Numbers expected = board;
    expected[1][1] = 0;
    EXPECT_EQ(Cut(board, {1, 1}), expected);  // the other sevens stay
}

}  // namespace
