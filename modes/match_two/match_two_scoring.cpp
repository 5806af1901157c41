/*
 * Turns merges and finished boards into points, praise and timing. All of it is computed from
 * plain values, so the caller can play the result back later. ClosingAnimation ranks each tile by
 * its number, and equal numbers go off in the same wave.
 */
#include "modes/match_two/match_two_scoring.hpp"

#include <algorithm>
#include <limits>

namespace match_two {

int MergePoints(int merged, bool crazyTime) {
    // Widened before multiplying: 2^30 doubled in Crazy Time is 2^31, which is then capped at
    // 2147483647.
    const long long points = static_cast<long long>(merged) * ScoreFactor(crazyTime);
    return static_cast<int>(std::min<long long>(points, std::numeric_limits<int>::max()));
}

Praise PraiseForPoints(int points) {
    if (points >= 2048) return Praise::Wonderful;
    if (points >= 1024) return Praise::Cool;
    if (points >= 512) return Praise::Good;
    return Praise::None;
}

Closing ClosingAnimation(const Numbers& board) {
    std::vector<int> distinct;
    for (const auto& column : board) distinct.insert(distinct.end(), column.begin(), column.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

    Closing closing;
    closing.waves = static_cast<int>(distinct.size());
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const int number = board[i][j];
            const auto at = std::lower_bound(distinct.begin(), distinct.end(), number);
            closing.tiles.push_back({{i, j}, number, static_cast<int>(at - distinct.begin())});
            closing.points += number;
        }
    }
    // The last wave starts waves - 1 intervals in: three distinct numbers give 2 × 0.5 + 0.7 + 0.5
    // = 2.2 seconds.
    closing.endScene =
        static_cast<float>(closing.waves - 1) * kClosingWave + kClosingTile + kClosingEndDelay;
    return closing;
}

}  // namespace match_two
