// Resolving a placed piece: single merges, cascades, the seven blast, pair
// landings, game over, the next offer, refused drops, and the rescan after
// a refresh.
#include "modes/merge_seven/merge_seven_move.hpp"

#include <gtest/gtest.h>

#include "tests/game/merge_seven/merge_seven_fixture.hpp"

namespace {

using namespace merge_seven;
using merge_seven_test::Calm;
using merge_seven_test::FromRows;
using merge_seven_test::ScriptedDraw;

// Checks how a landed piece is resolved into a list of merges with their points, sounds and start
// times, and into the board that remains. ResolveLanding works out that part from board, piece and
// drop alone; ResolveDrop also picks the next offer through the draw callback; ResolveRescan
// merges whatever groups a board already holds, without a drop, and decides whether the waiting
// piece stays. The tests mostly compare exact cells and seconds, because the merges form one
// timeline: a later merge starts only after the earlier one has arrived. Cells are column first,
// and a group lists its root, the cell that keeps the raised number, at the front.
Offer Single(int n) { return {Form::One, {n, 0}}; }
Offer Pair(int a, int b) { return {Form::Two, {a, b}}; }
Drop At(Cell c) { return {c, std::nullopt}; }
Drop At(Cell a, Cell b) { return {a, b}; }

// A refused drop is recorded as a failure but still yields an empty Move, so callers can read the
// result without touching an empty optional. Their check on merges.size() then stops the test.
Move Resolve(const Numbers& board, const Offer& piece, const Drop& drop, bool crazy = false) {
    auto move = ResolveLanding(board, piece, drop, crazy);
    EXPECT_TRUE(move.has_value());
    return move.value_or(Move{});
}

TEST(MergeSevenMove, SingleOneBesideTwoTouchingOnesBecomesTwo) {
    const Numbers board = FromRows(
        {{{0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 4}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    // Crazy mode doubles the points, 1 * 3 = 3 to 6, and must leave times, sound and board as they
    // are.
    for (bool crazy : {false, true}) {
        SCOPED_TRACE(crazy);
        const Move m = Resolve(board, Single(1), At({0, 0}), crazy);
        ASSERT_EQ(m.merges.size(), 1u);
        const Merge& merge = m.merges[0];
        EXPECT_EQ(merge.group, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
        EXPECT_TRUE(merge.linear);
        EXPECT_EQ(merge.risesTo, 2);
        EXPECT_EQ(merge.points, crazy ? 6 : 3);
        EXPECT_EQ(merge.clip, 2);
        // One step of 0.15 s comes before the farthest tile starts, then one for each cell it
        // travels. The tile on [2, 0] is two cells away, so it arrives at 0.15 * 3 = 0.45.
        EXPECT_FLOAT_EQ(merge.Arrival(), 0.45f);
        // As the slides start the two others are empty and the root still shows 1.
        EXPECT_EQ(merge.emptied[0][0], 1);
        EXPECT_EQ(merge.emptied[1][0] + merge.emptied[2][0], 0);
        EXPECT_EQ(m.board, FromRows({{{2, 0, 0, 0, 0},
                                      {0, 0, 0, 0, 0},
                                      {0, 0, 0, 0, 4},
                                      {0, 0, 0, 0, 0},
                                      {0, 0, 0, 0, 0}}}));
        EXPECT_EQ(m.praise, Praise::None);
        EXPECT_EQ(m.ending, Ending::Settled);
        // The move settles 0.1 s after the last arrival, and input returns at that same moment
        // because no blast is running.
        EXPECT_FLOAT_EQ(m.endAt, 0.55f);
        EXPECT_FLOAT_EQ(m.inputAt, 0.55f);
        // The largest number left is the 4 on [4, 2], which took no part in the merge, so the
        // limit has to come from the whole board and not from the merged tile.
        EXPECT_EQ(m.nextOfferMax, 4);
    }
}

TEST(MergeSevenMove, RisesByGroupSizeAndNumber) {
    struct Case {
        const char* name;
        Numbers board;
        Offer piece;
        Drop drop;
        int risesTo;
        int points;
        float arrival;
    };
    // The number rises by one whatever the size of the group; size shows only in the points,
    // number times tiles, as in 3 * 5 = 15. Arrival follows the farthest tile: four cells away
    // gives 0.15 * 5 = 0.75, while in the T each tile is one cell from the root, giving 0.3.
    const Case cases[] = {
        {"five 3s in a line, played at one end",
         FromRows({{{0, 0, 0, 0, 0},
                    {0, 0, 0, 0, 0},
                    {0, 3, 3, 3, 3},
                    {0, 0, 0, 0, 0},
                    {0, 0, 0, 0, 0}}}),
         Single(3), At({0, 2}), 4, 15, 0.75f},
        {"three 6s make a 7",
         FromRows({{{0, 0, 0, 0, 0},
                    {0, 0, 6, 0, 0},
                    {0, 0, 6, 0, 0},
                    {0, 0, 0, 0, 0},
                    {0, 0, 0, 0, 0}}}),
         Single(6), At({2, 3}), 7, 18, 0.45f},
        {"a T of four 5s",
         FromRows({{{0, 0, 0, 0, 0},
                    {0, 5, 0, 5, 0},
                    {0, 0, 5, 0, 0},
                    {0, 0, 0, 0, 0},
                    {0, 0, 0, 0, 0}}}),
         Single(5), At({2, 1}), 6, 20, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Move m = Resolve(c.board, c.piece, c.drop);
        ASSERT_EQ(m.merges.size(), 1u);
        EXPECT_EQ(m.merges[0].risesTo, c.risesTo);
        EXPECT_EQ(m.points, c.points);
        EXPECT_FLOAT_EQ(m.merges[0].Arrival(), c.arrival);
        EXPECT_EQ(m.board[c.drop.first.i][c.drop.first.j], c.risesTo);
        EXPECT_EQ(TileCount(m.board), 1);
    }
    // The far end of the line starts first, after one wave.
    const Move line = Resolve(cases[0].board, Single(3), At({0, 2}));
    // Slides are ordered outward from the root, so the last entry is the far end, and it is the
    // one that waits least.
    EXPECT_FLOAT_EQ(line.merges[0].slides.back().Delay(), 0.15f);
    EXPECT_EQ(line.merges[0].slides.back().from, (Cell{4, 2}));
}

TEST(MergeSevenMove, CascadeRisesAgainAndPraisesTwoMerges) {
    // The played 2 merges with two 2s into a 3, which merges with two 3s into a 4.
    const Numbers board = FromRows(
        {{{0, 2, 2, 0, 0}, {3, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}}});
    // The first value decides between single and pair, where 10 gives a single; the second is the
    // number itself.
    ScriptedDraw draw({10, 3});
    const auto m = ResolveDrop(board, Single(2), At({0, 0}), false, draw.draw());
    ASSERT_TRUE(m);
    ASSERT_EQ(m->merges.size(), 2u);
    EXPECT_EQ(m->merges[0].risesTo, 3);
    EXPECT_EQ(m->merges[1].group, (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(m->merges[1].risesTo, 4);
    EXPECT_EQ(m->merges[0].clip, 2);
    EXPECT_EQ(m->merges[1].clip, 3);
    // The second search follows 0.1 s after the first arrival.
    EXPECT_FLOAT_EQ(m->merges[1].start, 0.55f);
    EXPECT_FLOAT_EQ(m->endAt, 1.1f);
    EXPECT_EQ(m->points, 6 + 9);
    EXPECT_EQ(m->praise, Praise::Good);
    EXPECT_EQ(m->ending, Ending::Settled);
    // The next offer is drawn with the new largest number.
    EXPECT_EQ(m->nextOfferMax, 4);
    // The upper bound is one above the largest number on the board, so the 4 just made can itself
    // be offered.
    EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{0, 100}, {1, 5}}));
    EXPECT_EQ(m->next, Single(3));
}

TEST(MergeSevenMove, SevensBlastTheirThreeByThreeArea) {
    const Numbers board = FromRows(
        {{{0, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {7, 7, 0, 4, 0}, {0, 0, 1, 5, 0}, {0, 0, 0, 0, 3}}});
    struct Case {
        bool crazy;
        int points;
    };
    // The three 7s give 21 and the cleared tiles 2 + 1 + 4 + 5 = 12. Crazy mode doubles the merge
    // first and then the whole sum: 2 * (42 + 12) = 108.
    for (const Case& c : {Case{false, 21 + 12}, Case{true, 2 * (42 + 12)}}) {
        SCOPED_TRACE(c.crazy);
        ScriptedDraw draw({10, 2});
        const auto m = ResolveDrop(board, Single(7), At({2, 2}), c.crazy, draw.draw());
        ASSERT_TRUE(m);
        ASSERT_EQ(m->merges.size(), 1u);
        const Merge& merge = m->merges[0];
        ASSERT_TRUE(merge.blast);
        EXPECT_EQ(merge.risesTo, 0);
        EXPECT_EQ(merge.points, 0);
        EXPECT_EQ(merge.clip, -1);
        // The 7s are not listed, as they leave with the group. That is also how the 7 on [0, 2]
        // goes, although it lies outside the 3 by 3 area around [2, 2].
        EXPECT_EQ(merge.blast->cleared, (std::vector<Cell>{{1, 1}, {2, 3}, {3, 2}, {3, 3}}));
        EXPECT_EQ(merge.blast->clearedSum, 12);
        EXPECT_EQ(merge.blast->points, c.points);
        EXPECT_EQ(m->points, c.points);
        // Until the clear the root still shows 7 and its neighbours stay.
        EXPECT_EQ(merge.emptied[2][2], 7);
        EXPECT_EQ(merge.emptied[1][1], 2);
        EXPECT_EQ(merge.emptied[0][2] + merge.emptied[1][2], 0);
        // Only the cell outside the area is left.
        Numbers rest{};
        rest[4][4] = 3;
        EXPECT_EQ(m->board, rest);
        EXPECT_EQ(m->ending, Ending::Blasted);
        EXPECT_EQ(m->praise, Praise::None);
        EXPECT_FLOAT_EQ(m->endAt, 0.45f + 0.4f);
        // A blast separates the two times: the move ends 0.4 s after the arrival, but input waits
        // 0.7 s.
        EXPECT_FLOAT_EQ(m->inputAt, 0.45f + 0.7f);
        // The limit is taken after the clear, so neither the 7s nor the 5 count; the 3 on [4, 4]
        // is all that is left.
        EXPECT_EQ(m->nextOfferMax, 3);
        EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{0, 100}, {1, 4}}));
    }
}

TEST(MergeSevenMove, BlastThatEmptiesTheBoardOffersASingleOne) {
    const Numbers board = FromRows(
        {{{0, 7, 0, 0, 0}, {7, 3, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    // An empty board needs no random choice: the offer is fixed, and a request to this empty
    // script would fail the test.
    ScriptedDraw draw({});
    const auto m = ResolveDrop(board, Single(7), At({0, 0}), false, draw.draw());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->board, Numbers{});
    EXPECT_EQ(m->nextOfferMax, -1);
    EXPECT_EQ(m->next, Single(1));
    EXPECT_TRUE(draw.asked.empty());
}

TEST(MergeSevenMove, PairResolvesTheSmallerNumberFirst) {
    // 3 (child 0) on [0, 0] over two 3s, 2 (child 1) on [1, 0] before two 2s.
    const Numbers board = FromRows(
        {{{0, 0, 2, 2, 0}, {3, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 6}}});
    struct Case {
        Offer piece;
        Drop drop;
    };
    // Either child order on the same cells resolves alike.
    for (const Case& c :
         {Case{Pair(3, 2), At({0, 0}, {1, 0})}, Case{Pair(2, 3), At({1, 0}, {0, 0})}}) {
        // The order decides the result. Had the 3s gone first, they would have made a 4 on [0, 0]
        // and left the later 3 on [1, 0] with no partner. With the 2s first, that new 3 joins the
        // group and the 3s score 3 * 4 = 12 instead of 9.
        const Move m = Resolve(board, c.piece, c.drop);
        ASSERT_EQ(m.merges.size(), 2u);
        // The 2s merge into the pair's 2, which becomes 3 ...
        EXPECT_EQ(m.merges[0].group, (std::vector<Cell>{{1, 0}, {2, 0}, {3, 0}}));
        // These three cells do lie in a row; merges of a pair landing are not marked linear even
        // so.
        EXPECT_FALSE(m.merges[0].linear);
        EXPECT_EQ(m.merges[0].points, 6);
        // ... then the two 3s of the pair with the 3s below merge into the pair's 3.
        EXPECT_EQ(m.merges[1].group, (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
        EXPECT_FALSE(m.merges[1].linear);
        EXPECT_EQ(m.merges[1].risesTo, 4);
        EXPECT_EQ(m.merges[1].points, 12);
        EXPECT_EQ(m.merges[1].clip, 3);
        EXPECT_FLOAT_EQ(m.merges[1].start, 0.55f);
        EXPECT_EQ(m.praise, Praise::Good);
        Numbers expected{};
        expected[0][0] = 4, expected[4][4] = 6;
        EXPECT_EQ(m.board, expected);
    }
}

TEST(MergeSevenMove, PairKeepsMergingTheSmallerCellUntilItMeetsTheOther) {
    // 1 (child 0) on [1, 1] above two 1s, 3 (child 1) on [2, 1]: the 1s make
    // a 2, which meets the 2s to its left and makes a 3; that 3 and the
    // pair's 3 with the 3 beyond make a 4 in the pair's 3 cell.
    const Numbers board = FromRows(
        {{{2, 0, 0, 0, 0}, {2, 0, 0, 3, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    const Move m = Resolve(board, Pair(1, 3), At({1, 1}, {2, 1}));
    struct Step {
        Cell root;
        int risesTo;
        int points;
    };
    // The root stays on [1, 1] as long as the smaller tile keeps finding groups of its own number,
    // and moves to [2, 1] only when the risen 3 equals the pair's other number.
    const Step steps[] = {{{1, 1}, 2, 3}, {{1, 1}, 3, 6}, {{2, 1}, 4, 9}};
    ASSERT_EQ(m.merges.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.merges[k].group.front(), steps[k].root);
        EXPECT_EQ(m.merges[k].risesTo, steps[k].risesTo);
        EXPECT_EQ(m.merges[k].points, steps[k].points);
        EXPECT_FALSE(m.merges[k].linear);
        // The sound index starts at 2 and climbs by one with each merge of the move: 2, 3, 4.
        EXPECT_EQ(m.merges[k].clip, 2 + static_cast<int>(k));
    }
    // Three merges earn Cool where two earn Good.
    EXPECT_EQ(m.praise, Praise::Cool);
    Numbers expected{};
    expected[2][1] = 4;
    EXPECT_EQ(m.board, expected);
}

TEST(MergeSevenMove, PairWhoseSmallerNumberMakesNoGroupResolvesTheOther) {
    const Numbers board = FromRows(
        {{{0, 0, 4, 4, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    // The 1 touches a single other 1, and two tiles are no group. The 4 is then resolved as if it
    // had landed alone, with the 4s on [2, 0] and [3, 0].
    const Move m = Resolve(board, Pair(1, 4), At({0, 0}, {1, 0}));
    ASSERT_EQ(m.merges.size(), 1u);
    EXPECT_EQ(m.merges[0].group.front(), (Cell{1, 0}));
    EXPECT_TRUE(m.merges[0].linear);  // a single landing's merge
    EXPECT_EQ(m.board[1][0], 5);
    EXPECT_EQ(m.board[0][0], 1);  // the 1 and the one beside it stay: only two
    EXPECT_EQ(m.board[0][1], 1);
}

TEST(MergeSevenMove, PairRisingToSevenBesideItsSevenBlastsAtTheSeven) {
    const Numbers board = FromRows(
        {{{0, 0, 7, 7, 0}, {6, 2, 5, 0, 0}, {6, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    // The 6s turn [0, 0] into a 7, which joins the three 7s of the top row, so the blast merge is
    // worth 7 * 4 = 28. Its root is the pair's own 7 on [1, 0].
    const Move m = Resolve(board, Pair(6, 7), At({0, 0}, {1, 0}));
    ASSERT_EQ(m.merges.size(), 2u);
    EXPECT_EQ(m.merges[0].risesTo, 7);
    EXPECT_EQ(m.merges[0].points, 18);
    const Merge& blast = m.merges[1];
    EXPECT_EQ(blast.group.front(), (Cell{1, 0}));
    ASSERT_TRUE(blast.blast);
    EXPECT_EQ(blast.blast->mergePoints, 28);
    // The area around [1, 0] is cut off at the top edge and reaches down to row 1, where the 2 and
    // the 5 stand.
    EXPECT_EQ(blast.blast->clearedSum, 2 + 5);
    EXPECT_EQ(m.points, 18 + 28 + 7);
    EXPECT_EQ(m.ending, Ending::Blasted);
    EXPECT_EQ(m.board, Numbers{});
}

TEST(MergeSevenMove, FullBoardEndsTheGameOnlyWhenNothingMerges) {
    Numbers gap = Calm();
    const int missing = gap[2][2];
    gap[2][2] = 0;
    ScriptedDraw none({});
    // The removed number is (2 + 4) % 6 + 1 = 1. Putting it back restores the calm board, so the
    // 25th tile finds no equal neighbour.
    const auto over = ResolveDrop(gap, Single(missing), At({2, 2}), false, none.draw());
    ASSERT_TRUE(over);
    EXPECT_EQ(over->ending, Ending::GameOver);
    // With no next piece there is no moment at which input returns, and no draw is made for an
    // offer.
    EXPECT_EQ(over->inputAt, kNever);
    EXPECT_FALSE(over->next);
    EXPECT_TRUE(none.asked.empty());
    EXPECT_EQ(GameOverSum(over->board), GameOverSum(Calm()));

    // The 25th tile merging with two neighbours empties cells: play goes on.
    Numbers merging = gap;
    merging[1][2] = merging[3][2] = 6;
    // The board is full for a moment before the merge, so the game may only be declared over after
    // the merges are done. Calm also has a 6 on [3, 1], which joins in: four tiles become one and
    // 22 remain.
    const Move on = Resolve(merging, Single(6), At({2, 2}));
    EXPECT_NE(on.ending, Ending::GameOver);
    EXPECT_LT(TileCount(on.board), 25);
}

TEST(MergeSevenMove, LastEmptyCellLeftPlaysOnWithASingleOffer) {
    Numbers twoGaps = Calm();
    const int missing = twoGaps[0][0];
    twoGaps[0][0] = twoGaps[4][4] = 0;
    // One value is enough: with only [4, 4] free no pair could be placed, so the draw between
    // single and pair is skipped and just the number, 1 to 6, is drawn.
    ScriptedDraw draw({5});
    const auto m = ResolveDrop(twoGaps, Single(missing), At({0, 0}), false, draw.draw());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ending, Ending::Settled);
    EXPECT_EQ(m->next, Single(5));
    EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{1, 7}}));  // no pair draw
}

TEST(MergeSevenMove, GameEndingAfterABlastSumsWhatTheBoardShows) {
    // Sevens blast the lower-right area of an otherwise calm board, then the
    // emptied cells are filled one by one until the board is full.
    Numbers board = Calm();
    board[3][3] = 0;
    board[3][4] = board[4][3] = 7;
    // The expected board is built by hand: the area around [3, 3] fits the board entirely, so nine
    // cells go to 0 and the other sixteen keep their numbers.
    Numbers untouched = board;
    for (Cell c : {Cell{2, 2}, Cell{2, 3}, Cell{2, 4}, Cell{3, 2}, Cell{3, 4}, Cell{4, 2},
                   Cell{4, 3}, Cell{4, 4}, Cell{3, 3}}) {
        untouched[c.i][c.j] = 0;
    }
    auto first = ResolveLanding(board, Single(7), At({3, 3}), false);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->ending, Ending::Blasted);
    EXPECT_EQ(first->board, untouched);

    Numbers now = first->board;
    int dropped = 0;
    std::optional<Move> last;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (!IsEmpty(now, {i, j})) continue;
            // A number no neighbour shows, so nothing merges.
            int n = 1;
            const auto shown = [&](int v) {
                for (Cell c : FourNeighbors({i, j})) {
                    if (NumberAt(now, c) == v) return true;
                }
                return false;
            };
            while (shown(n)) ++n;
            last = ResolveLanding(now, Single(n), At({i, j}), false);
            ASSERT_TRUE(last);
            ASSERT_TRUE(last->merges.empty()) << i << "," << j;
            dropped += n;
            // Each landing builds on the board the previous one returned, so last ends up as the
            // move that placed the 25th tile.
            now = last->board;
        }
    }
    ASSERT_TRUE(last);
    EXPECT_EQ(last->ending, Ending::GameOver);
    // The 7s that blasted and the tiles they cleared must leave no trace in the final sum: only
    // the sixteen survivors and the numbers dropped since then count.
    EXPECT_EQ(GameOverSum(last->board), GameOverSum(untouched) + dropped);
}

TEST(MergeSevenMove, DropsThatDoNotFitAreRefused) {
    Numbers board{};
    board[2][2] = 3;
    struct Case {
        const char* name;
        Offer piece;
        Drop drop;
    };
    // Each case breaks one rule on a board that is empty except for the 3 on [2, 2], so a refusal
    // can be traced to that rule. A refusal is an empty optional, not a Move without merges.
    const Case cases[] = {
        {"single on a number", Single(1), At({2, 2})},
        {"single off the board", Single(1), At({5, 0})},
        {"single given two cells", Single(1), At({0, 0}, {0, 1})},
        {"single without a number", Single(0), At({0, 0})},
        {"pair with one cell", Pair(1, 2), At({0, 0})},
        {"pair half on a number", Pair(1, 2), At({1, 2}, {2, 2})},
        {"pair not side by side", Pair(1, 2), At({0, 0}, {1, 1})},
        {"pair on one cell", Pair(1, 2), At({0, 0}, {0, 0})},
        {"pair half off the board", Pair(1, 2), At({4, 0}, {5, 0})},
        {"pair with a number out of range", Pair(1, 8), At({0, 0}, {0, 1})},
        {"nothing waiting", Offer{}, At({0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ResolveLanding(board, c.piece, c.drop, false));
    }
}

TEST(MergeSevenMove, DropIsRefusedUntilTheMoveHandsInputBack) {
    const Numbers cascade = FromRows(
        {{{0, 2, 2, 0, 0}, {3, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    // The first merge arrives at 0.45, the second starts at 0.55 and arrives at 1.0, and input
    // opens at 1.1. A drop at exactly that time is already allowed.
    const Move m = Resolve(cascade, Single(2), At({0, 0}));
    struct Case {
        float elapsed;
        bool allowed;
    };
    // The pick-up's 0.3 s and the first arrival both fall inside the cascade.
    for (const Case& c : {Case{0.0f, false}, Case{0.3f, false}, Case{0.56f, false},
                          Case{1.09f, false}, Case{1.1f, true}}) {
        EXPECT_EQ(CanDrop(m, c.elapsed), c.allowed) << c.elapsed;
    }
    Numbers gap = Calm();
    const int missing = gap[0][0];
    gap[0][0] = 0;
    const Move over = Resolve(gap, Single(missing), At({0, 0}));
    // Game over sets the input time to kNever, so no amount of waiting opens it.
    EXPECT_FALSE(CanDrop(over, 1000.0f));
}

TEST(MergeSevenRescan, MergesTheFirstGroupUntilCalmAndKeepsTheOffer) {
    // 1s in column 0 merge first, into [0, 0]; then the 4s of column 3.
    const Numbers board = FromRows(
        {{{1, 0, 0, 4, 0}, {1, 0, 0, 4, 0}, {1, 0, 0, 4, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    // The script stays empty because a waiting piece that still fits is kept without any draw.
    ScriptedDraw draw({});
    const Rescan r = ResolveRescan(board, Pair(1, 2), false, draw.draw());
    ASSERT_EQ(r.merges.size(), 2u);
    EXPECT_EQ(r.merges[0].group.front(), (Cell{0, 0}));
    EXPECT_EQ(r.merges[1].group.front(), (Cell{3, 0}));
    EXPECT_FLOAT_EQ(r.merges[1].start, 0.55f);
    // Sounds keep climbing across groups that have nothing to do with each other; the count
    // belongs to the whole rescan.
    EXPECT_EQ(r.merges[1].clip, 3);
    EXPECT_EQ(r.points, 3 + 12);
    EXPECT_FLOAT_EQ(r.endAt, 1.1f);
    EXPECT_FLOAT_EQ(r.inputAt, 1.1f);
    // The pair still finds touching empty cells on the final board. Keeping it and naming a new
    // offer exclude each other, so next stays empty.
    EXPECT_TRUE(r.keepsOffer);
    EXPECT_FALSE(r.next);
    Numbers expected{};
    expected[0][0] = 2, expected[3][0] = 5;
    EXPECT_EQ(r.board, expected);
}

TEST(MergeSevenRescan, MergeSoundsStartOverAfterABlast) {
    // 1s rise in column 0, 7s blast in column 2, 3s rise in column 4 (outside the blast).
    const Numbers board = FromRows(
        {{{1, 0, 7, 0, 0}, {1, 0, 7, 0, 0}, {1, 0, 7, 0, 3}, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 3}}});
    ScriptedDraw draw({});
    const Rescan r = ResolveRescan(board, Single(1), false, draw.draw());
    ASSERT_EQ(r.merges.size(), 3u);
    EXPECT_EQ(r.merges[0].clip, 2);
    EXPECT_TRUE(r.merges[1].blast);
    EXPECT_EQ(r.merges[2].group.front(), (Cell{4, 2}));
    // The count starts again at 2 here; without the blast in between, this later merge would have
    // had a higher index.
    EXPECT_EQ(r.merges[2].clip, 2);
}

TEST(MergeSevenRescan, WaitingPieceShowsAgainOnlyWhenItStillFits) {
    Numbers isolated = Calm();
    isolated[0][0] = isolated[2][2] = 0;
    struct Case {
        const char* name;
        Numbers board;
        Offer waiting;
        std::vector<int> draws;
        bool keeps;
        std::optional<Offer> next;
    };
    // Whether the piece fits is judged by its form: one empty cell is enough for a single, while a
    // pair needs two that touch. The replacement is drawn from 1 to 6, as Calm's largest number is
    // 6.
    const Case cases[] = {
        {"single", isolated, Single(3), {}, true, std::nullopt},
        {"pair with room", Numbers{}, Pair(1, 2), {}, true, std::nullopt},
        // No two empty cells touch: a new single is drawn with the board's largest number.
        {"pair without room", isolated, Pair(1, 2), {6}, false, Single(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraw draw(c.draws);
        const Rescan r = ResolveRescan(c.board, c.waiting, false, draw.draw());
        EXPECT_TRUE(r.merges.empty());
        EXPECT_FLOAT_EQ(r.endAt, 0.0f);
        EXPECT_EQ(r.keepsOffer, c.keeps);
        EXPECT_EQ(r.next, c.next);
        // The strict draw already fails on a request too many; this catches one too few, such as a
        // replacement offer made without drawing.
        EXPECT_TRUE(draw.used_up());
        if (!c.keeps) {
            EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{1, 7}}));
        }
    }
}

TEST(MergeSevenRescan, BlastGoesOnAfterTheClearAndHoldsInputForItsTimer) {
    // Sevens in column 0 blast [0, 0]'s area; the 2s of column 4 merge after.
    const Numbers board = FromRows(
        {{{7, 3, 0, 0, 2}, {7, 0, 0, 0, 2}, {7, 0, 0, 0, 2}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    ScriptedDraw draw({});
    const Rescan r = ResolveRescan(board, Single(1), false, draw.draw());
    ASSERT_EQ(r.merges.size(), 2u);
    ASSERT_TRUE(r.merges[0].blast);
    // The area around the corner [0, 0] shrinks to two by two cells, and the 3 on [1, 0] is the
    // only tile in it that is not a 7.
    EXPECT_EQ(r.merges[0].blast->points, 21 + 3);
    // The next step starts 0.2 s after the clear (0.45 + 0.4 + 0.2).
    EXPECT_FLOAT_EQ(r.merges[1].start, 1.05f);
    EXPECT_EQ(r.merges[1].clip, 2);
    EXPECT_EQ(r.points, 24 + 6);
    EXPECT_FLOAT_EQ(r.endAt, 1.05f + 0.45f + 0.1f);
    EXPECT_FLOAT_EQ(r.inputAt, r.endAt);
    // The blast alone would free input at 0.45 + 0.7 = 1.15, but the 2s are still sliding then, so
    // the later end of 1.6 wins.
    EXPECT_FALSE(CanDrop(r, 1.15f));  // the blast timer's end is no moment to play

    // With nothing after the blast, input waits for the blast timer.
    Numbers alone{};
    alone[0][0] = alone[0][1] = alone[0][2] = 7;
    const Rescan b = ResolveRescan(alone, Single(1), false, draw.draw());
    // Here the order is reversed: the rescan ends at 1.05 and the blast timer at 1.15. Input takes
    // the later of the two, so a drop at endAt is still refused.
    EXPECT_FLOAT_EQ(b.endAt, 0.45f + 0.4f + 0.2f);
    EXPECT_FLOAT_EQ(b.inputAt, 0.45f + 0.7f);
    EXPECT_FALSE(CanDrop(b, b.endAt));
}

}  // namespace
