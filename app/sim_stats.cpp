/*
 * Reduces the games of one report to order statistics and renders them as text or JSON. Both
 * renderers take the same path: one number is picked from each ended game, the sample is sorted
 * and read at four ranks, and a small formatter writes the result. Games given up stay out of the
 * spreads but still count in the number of games and in the total of moves.
 */
#include "app/sim_stats.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace app {

Spread SpreadOf(std::vector<long long> values) {
    // front() and back() need an element, and with n = 0 rank90 would be 0, so rank90 - 1 would
    // wrap around.
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // Nearest rank: ceil(0.9 n), counted from 1.
    const std::size_t rank90 = (9 * n + 9) / 10;
    // Ranks count from 1 and indices from 0. For n = 10, rank90 is 99 / 10 = 9 and the indices
    // read are 0, 4, 8 and 9; for n = 1 all four are 0.
    return {values.front(), values[(n - 1) / 2], values[rank90 - 1], values.back()};
}

namespace {

Spread SpreadBy(const ModeReport& report, const std::function<long long(const GameResult&)>& of) {
    std::vector<long long> values;
    for (const GameResult& g : report.games) {
        if (g.ended) values.push_back(of(g));
    }
    return SpreadOf(std::move(values));
}

int EndedCount(const ModeReport& report) {
    return static_cast<int>(std::count_if(report.games.begin(), report.games.end(),
                                          [](const GameResult& g) { return g.ended; }));
}

// Sums over given-up games too, so it can exceed what the ended games in the spread add up to.
long long TotalMoves(const ModeReport& report) {
    long long moves = 0;
    for (const GameResult& g : report.games) moves += g.moves;
    return moves;
}

double Speed(const ModeReport& report) {
    // A report with no measured time gives 0 instead of a division by zero; 120 s simulated in 2 s
    // gives 60.
    return report.realSeconds > 0.0 ? report.simulatedSeconds / report.realSeconds : 0.0;
}

nlohmann::json SpreadJson(const Spread& s) {
    return {{"min", s.min}, {"median", s.median}, {"p90", s.p90}, {"max", s.max}};
}

std::string SpreadText(const Spread& s) {
    return fmt::format("min {} median {} p90 {} max {}", s.min, s.median, s.p90, s.max);
}

}  // namespace

std::string FormatText(const ModeReport& report) {
    const Spread score = SpreadBy(report, [](const GameResult& g) { return g.score; });
    const Spread moves = SpreadBy(report, [](const GameResult& g) { return g.moves; });
    const Spread largest = SpreadBy(report, [](const GameResult& g) { return g.largest; });
    return fmt::format(
        "{} ({} bot): {} games, {} ended\n"
        "  score:          {}\n"
        "  moves per game: {} ({} in all)\n"
        "  largest number: {}\n"
        "  time:           {:.1f} s simulated in {:.2f} s real, {:.0f}x real time\n",
        report.mode, report.bot, report.games.size(), EndedCount(report), SpreadText(score),
        SpreadText(moves), TotalMoves(report), SpreadText(largest), report.simulatedSeconds,
        report.realSeconds, Speed(report));
}

nlohmann::json ToJson(const ModeReport& report) {
    return {
        {"mode", report.mode},
        {"bot", report.bot},
        {"games", report.games.size()},
        {"ended", EndedCount(report)},
        {"score", SpreadJson(SpreadBy(report, [](const GameResult& g) { return g.score; }))},
        {"moves", SpreadJson(SpreadBy(report, [](const GameResult& g) { return g.moves; }))},
        {"largest", SpreadJson(SpreadBy(report, [](const GameResult& g) { return g.largest; }))},
        {"totalMoves", TotalMoves(report)},
        {"simulatedSeconds", report.simulatedSeconds},
        {"realSeconds", report.realSeconds},
        {"speed", Speed(report)},
    };
}

}  // namespace app
