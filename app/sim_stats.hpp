#pragma once
// What a simulation reports: each game's result and, per mode, the spread
// of scores, moves and largest numbers with the speed against real time.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace app {

struct GameResult {
    long long score = 0;
    int moves = 0;
    int largest = 0;    // the largest number the board showed
    bool ended = true;  // false: given up (the bot found no way on)
};

// Order statistics of a sample: median is the lower middle, p90 the nearest
// rank (the smallest value with at least 90 % of the sample at or below it).
struct Spread {
    long long min = 0;
    long long median = 0;
    long long p90 = 0;
    long long max = 0;
    friend bool operator==(const Spread&, const Spread&) = default;
};
// All zero for an empty sample.
Spread SpreadOf(std::vector<long long> values);

struct ModeReport {
    std::string mode;  // the enumerator name
    std::string bot;
    std::vector<GameResult> games;
    double simulatedSeconds = 0.0;
    double realSeconds = 0.0;
};

// One line of plain text per mode.
std::string FormatText(const ModeReport& report);
// The same as one JSON object.
nlohmann::json ToJson(const ModeReport& report);

}  // namespace app
