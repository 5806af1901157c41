/*
 * Searches the 25 collected numbers for positions that offer a move. The pair searches share
 * FirstPair and differ only in their match test. MakeTenFrontSet tries a pair first, then lets
 * SetIndexListCount extend a list from each start and accepts it by GetTotalSum. The numbers are
 * only read; the resulting positions can go to MoveToFront.
 */
#include "play_screen/tools/refresh_guarantee.hpp"

#include <algorithm>

namespace tools {

namespace {

// The smallest a wins, then the smallest b: 5, 7, 7, 5 gives (0, 3), not (1, 2).
template <class Match>
std::optional<std::pair<int, int>> FirstPair(const Numbers& n, Match match) {
    for (int a = 0; a < 25; ++a) {
        for (int b = a + 1; b < 25; ++b) {
            if (match(n[a], n[b])) return std::make_pair(a, b);
        }
    }
    return std::nullopt;
}

bool Listed(const std::vector<int>& list, int t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

}  // namespace

std::optional<std::pair<int, int>> FirstEqualPair(const Numbers& n) {
    return FirstPair(n, [](int x, int y) { return x == y; });
}

std::optional<std::pair<int, int>> FirstAddThreePair(const Numbers& n) {
    // Two 1s or two 2s never merge in Add Three.
    return FirstPair(n, [](int x, int y) {
        return (x == y && x >= 3) || (x == 1 && y == 2) || (x == 2 && y == 1);
    });
}

void SetIndexListCount(std::vector<int>& indexList, const Numbers& n) {
    if (indexList.empty()) return;
    const int last = indexList.back();
    // From position 24 on there is no later position to add.
    if (last < 0 || last >= 24) return;
    const int a = GetTotalSum(n, indexList);
    for (int t = last; t < 25; ++t) {
        if (n[t] > 9 || Listed(indexList, t)) continue;
        if (a + n[t] == 10) {
            indexList.push_back(t);
            return;
        }
        if (a + n[t] <= 9) {
            indexList.push_back(t);
            SetIndexListCount(indexList, n);
        }
    }
}

int GetTotalSum(const Numbers& n, const std::vector<int>& indexList) {
    int sum = 0;
    for (int p : indexList) {
        // Positions outside the board add nothing.
        if (p >= 0 && p < 25) sum += n[p];
    }
    return sum;
}

std::vector<int> MakeTenFrontSet(const Numbers& n) {
    if (auto pair = FirstPair(n, [](int x, int y) { return x == y && x >= 10; })) {
        return {pair->first, pair->second};
    }
    for (int s = 0; s < 25; ++s) {
        if (n[s] > 10) continue;
        std::vector<int> list{s};
        SetIndexListCount(list, n);
        // The sum is checked because the search can run out below 10, as when 3 is followed only
        // by 9s.
        if (GetTotalSum(n, list) == 10) return list;
    }
    return {};
}

}  // namespace tools
