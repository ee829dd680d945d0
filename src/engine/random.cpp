#include "engine/random.hpp"

namespace engine {

int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, max_exclusive - 1)(gen_);
}

float Random::range(float min, float max_inclusive) {
    if (max_inclusive <= min) return min;
    // A closed interval: scale a draw of 2^24 + 1 equally likely steps, both ends included.
    constexpr uint32_t steps = 1u << 24;
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, steps)(gen_);
    return min + (max_inclusive - min) * (static_cast<float>(k) / steps);
}

int Random::frame_draw(float last_frame_seconds, int n) {
    if (n <= 0) return 0;
    // In single precision, as the rule was tuned: 0.02 s gives 2,000,000.
    auto v = static_cast<int64_t>(last_frame_seconds * 100'000'000.0f);
    int r = static_cast<int>(v % n);
    return r < 0 ? r + n : r;
}

}  // namespace engine
