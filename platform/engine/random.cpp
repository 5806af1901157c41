/*
 * Draws numbers from one 64-bit generator whose state moves on with each draw, so a seed repeats
 * its results only for the same order of calls.
 */
#include "platform/engine/random.hpp"

#include <charconv>

namespace engine {

Random::Random(std::optional<std::uint64_t> seed) {
    if (seed) {
        gen_.seed(*seed);
    } else {
        std::random_device rd;
        gen_.seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    }
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The distribution includes both ends, hence b - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(a, b - 1);
    return dist(gen_);
}

float Random::RangeFloat(float a, float b) {
    if (b <= a) return a;
    std::uniform_real_distribution<float> dist(a, b);
    return dist(gen_);
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seed, 10);
    // ec reports overflow; stopping before end means trailing characters, as in "12x".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return seed;
}

}  // namespace engine
