#pragma once
// The program's one random source: uniform integers over [a, b).
#include <cstdint>
#include <optional>
#include <random>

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

}  // namespace engine
