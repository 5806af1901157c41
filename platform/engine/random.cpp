#include "platform/engine/random.hpp"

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
    std::uniform_int_distribution<int> dist(a, b - 1);
    return dist(gen_);
}

float Random::RangeFloat(float a, float b) {
    if (b <= a) return a;
    std::uniform_real_distribution<float> dist(a, b);
    return dist(gen_);
}

}  // namespace engine
