#pragma once

#include <cstdint>
#include <random>

namespace engine::core {

// Seeded, deterministic random source. The game owns one (`Random::game()`), seeded from
// --seed, so the same seed and input give the same run.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { this->seed(seed); }
    void seed(uint64_t s);
    uint64_t seedValue() const { return _seed; }

    // Uniform in [0, 1).
    double random();
    // Uniform integer in [lo, hi] (both included); hi < lo gives lo.
    int64_t range(int64_t lo, int64_t hi);
    // Uniform integer in [0, n); n <= 0 gives 0.
    int64_t below(int64_t n);
    // Uniform real in [lo, hi).
    double real(double lo, double hi);
    // True with probability p.
    bool chance(double p) { return random() < p; }

    static Random& game();

  private:
    std::mt19937_64 _engine;
    uint64_t _seed = 1;
};

}  // namespace engine::core
