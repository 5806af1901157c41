/*
 * Draws the random order for a refresh and can check that an order uses each index exactly once.
 */
#include "play_screen/tools/refresh_shuffle.hpp"

#include "platform/engine/random.hpp"

namespace tools {

Permutation RandomIndex(engine::Random& random) {
    Permutation p{};
    std::array<bool, kCells> seen{};
    int filled = 0;
    while (filled < kCells) {
        const int v = random.Range(0, kCells);
        // Repeats are drawn again, so the loop ends only once every index has been placed.
        if (v < 0 || v >= kCells || seen[v]) continue;
        seen[v] = true;
        p[filled++] = v;
    }
    return p;
}

bool IsPermutation(const Permutation& p) {
    std::array<bool, kCells> seen{};
    for (int v : p) {
        if (v < 0 || v >= kCells || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

}  // namespace tools
