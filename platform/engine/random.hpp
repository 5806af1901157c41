#pragma once
// The program's one random source: uniform integers over [a, b).
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace engine {

class Random {
public:
    // Unseeded (from the system) unless a seed is given.
    explicit Random(std::optional<std::uint64_t> seed = std::nullopt);
    // Uniform integer in [a, b); returns a when b <= a.
    int Range(int a, int b);
    // Uniform float in [a, b].
    float RangeFloat(float a, float b);

private:
    std::mt19937_64 gen_;
};

// A seed written as decimal digits from 0 to 18446744073709551615; none for
// anything else (a sign, hex, spaces, too large).
std::optional<std::uint64_t> ParseSeed(std::string_view text);

}  // namespace engine
