#pragma once
// A Plus One board file in which no tap merges: odd numbers whose four
// neighbours always differ, so a tapped tile (now even) has no equal neighbour.
#include <nlohmann/json.hpp>
#include <string>

inline std::string UnmergeableBoard() {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int k = 0; k < 25; ++k) {
        const int column = k / 5, row = k % 5;
        const int n = 1 + 2 * ((column + 2 * row) % 5);
        items.push_back({{"ChessNumber", std::to_string(n)}, {"chessSpriteNum", n % 10}});
    }
    return nlohmann::ordered_json{{"Items", items}}.dump();
}
