/*
 * Answers questions about an Add Three board and makes its random choices. The functions keep no
 * state between calls, and chance enters only through the caller's Draw, whose upper bound is
 * exclusive. NextNumber decides between a 3 and a smaller number, leaving the choice of 1 or 2 to
 * GetReturnValue.
 */
#include "modes/add_three/add_three_rules.hpp"

#include <algorithm>
#include <vector>

namespace add_three {

using board_value::DrawIn;

int NumberedCount(const Numbers& board) {
    int count = 0;
    for (const auto& column : board) {
        for (int n : column) count += n != 0 ? 1 : 0;
    }
    return count;
}

long long BoardSum(const Numbers& board) {
    // Summed in a wider type because several large tiles can together pass the int range.
    long long sum = 0;
    for (const auto& column : board) {
        for (int n : column) sum += n;
    }
    return sum;
}

int MaxNumber(const Numbers& board) {
    int best = -1;
    for (const auto& column : board) {
        for (int n : column) {
            if (n != 0) best = std::max(best, n);
        }
    }
    return best;
}

bool ToolButtonOn(int perGameCount, const Numbers& board) {
    return perGameCount != 0 && NumberedCount(board) >= kToolMinNumbered;
}

// Counts the halvings of n / 3: 12 gives 4, 2, 1, so log is 2 and the picture 3. For 1536 log is 9
// and the remainder 0 stands for picture 10; 3072 wraps round to 1.
int PictureOf(int n) {
    if (n < 3) return 0;
    int log = 0;
    for (int q = n / 3; q > 1; q /= 2) ++log;
    const int k = (log + 1) % 10;
    return k == 0 ? 10 : k;
}

Look LookOf(int n) {
    if (n <= 0) return Look{0, 0, false, kWhite, kEmptyColor};
    if (n == 1) return Look{11, 11, true, kOneText, kWhite};
    if (n == 2) return Look{11, 11, true, kBlack, kWhite};
    const int picture = PictureOf(n);
    return Look{picture, picture, true, kWhite, kWhite};
}

Numbers FreshBoard(const Draw& draw) {
    Numbers board{};
    std::vector<int> cells;
    // A source that keeps repeating itself must not hang the deal: after
    // many repeats the first free cell is taken.
    for (int tries = 0; cells.size() < 3; ++tries) {
        int index = DrawIn(draw, 0, kCells);
        if (tries > 1000) {
            // At most two cells are taken at this point, so the search stops at index 2 or
            // earlier.
            index = 0;
            while (std::find(cells.begin(), cells.end(), index) != cells.end()) ++index;
        }
        if (std::find(cells.begin(), cells.end(), index) == cells.end()) cells.push_back(index);
    }
    for (int index : cells) {
        const Cell c = CellOf(index);
        board[c.i][c.j] = DrawIn(draw, 1, 4);
    }
    return board;
}

int GetReturnValue(const Numbers& board, int oneValue, int twoValue, const Draw& draw) {
    int ones = 0;
    int twos = 0;
    for (const auto& column : board) {
        for (int n : column) {
            ones += n == 1 ? 1 : 0;
            twos += n == 2 ? 1 : 0;
        }
    }
    if (twos >= ones) {
        // Six twos against one 1 settle it without a draw; five against one, a gap of 4, still
        // leave it open.
        if (twos - ones > 4) return oneValue;
        return DrawIn(draw, 0, 100) >= 33 ? oneValue : twoValue;
    }
    if (ones - twos > 4) return twoValue;
    return DrawIn(draw, 0, 100) >= 33 ? twoValue : oneValue;
}

int NextNumber(const Numbers& board, const Draw& draw) {
    // 0..66 covers 67 of the 100 values, leaving 33 for a 3. The balancing choice may use a second
    // draw.
    if (DrawIn(draw, 0, 100) <= 66) return GetReturnValue(board, 1, 2, draw);
    return 3;
}

int FirstPlay(const Draw& draw) {
    // 99 values split evenly into 0..32, 33..65 and 66..98.
    const int r = DrawIn(draw, 0, 99);
    if (r <= 32) return 1;
    if (r <= 65) return 2;
    return 3;
}

bool IsOver(const Numbers& board) {
    if (NumberedCount(board) < kCells) return false;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            // CanAdd is symmetric, so looking only at the next column and next row covers each
            // neighbouring pair once.
            if (i + 1 < kSize && CanAdd(board[i][j], board[i + 1][j])) return false;
            if (j + 1 < kSize && CanAdd(board[i][j], board[i][j + 1])) return false;
        }
    }
    return true;
}

Praise PraiseFor(int bestMergePoints) {
    // Points decide, not the tile: doubled in Crazy Time, a merge into 96 earns 192 and reaches
    // Good.
    if (bestMergePoints >= 768) return Praise::Wonderful;
    if (bestMergePoints >= 384) return Praise::Cool;
    if (bestMergePoints >= 192) return Praise::Good;
    return Praise::None;
}

}  // namespace add_three
