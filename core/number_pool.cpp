/*
 * Deals a pool's numbers one by one in random order, marking each taken cell with 0.
 */
#include "core/number_pool.hpp"

#include <algorithm>
#include <utility>

namespace board_value {

namespace {

constexpr int kMaxDealDraws = 10000;

int DrawIndex(const Draw& draw) { return DrawIn(draw, 0, kSize); }

}  // namespace

int DealFromPool(Numbers& pool, const Draw& draw) {
    for (int tries = 0; tries < kMaxDealDraws; ++tries) {
        const int a = DrawIndex(draw);
        const int b = DrawIndex(draw);
        if (pool[a][b] != 0) return std::exchange(pool[a][b], 0);
    }
    // After too many draws of taken cells, the first number left is dealt, so 0 means an empty
    // pool.
    for (auto& column : pool) {
        for (int& n : column) {
            if (n != 0) return std::exchange(n, 0);
        }
    }
    return 0;
}

}  // namespace board_value
