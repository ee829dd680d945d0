#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's uniform generator: integer ranges exclude the upper bound, float ranges include it.
class Random {
  public:
    explicit Random(uint32_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    int range(int min, int max_exclusive);
    float range(float min, float max_inclusive);
    float value() { return range(0.f, 1.f); }

    // The draw some game rules take instead: the last frame's duration x 100,000,000 modulo n.
    static int frame_draw(float last_frame_seconds, int n);

  private:
    std::mt19937 gen_;
};

}  // namespace engine
