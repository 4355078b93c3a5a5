#include "engine/core/Random.h"

namespace engine::core {

void Random::seed(uint64_t s) {
    _seed = s;
    _engine.seed(s);
}

double Random::random() {
    // 53 random bits -> [0, 1); never 1.0.
    return static_cast<double>(_engine() >> 11) * (1.0 / 9007199254740992.0);
}

int64_t Random::range(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    // Unsigned arithmetic: hi - lo may not fit in a signed 64-bit value.
    uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
    if (span == 0) return static_cast<int64_t>(_engine());  // the full 64-bit range
    // Rejection sampling keeps it unbiased and independent of the library's distributions.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do {
        v = _engine();
    } while (v >= limit);
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + v % span);
}

int64_t Random::below(int64_t n) {
    return n <= 0 ? 0 : range(0, n - 1);
}

double Random::real(double lo, double hi) {
    return lo + (hi - lo) * random();
}

Random& Random::game() {
    static Random r;
    return r;
}

}  // namespace engine::core
