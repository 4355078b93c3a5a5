#pragma once

#include <cstdint>

namespace engine::core {

constexpr int FRAME_RATE = 60;
constexpr double FRAME_TIME = 1.0 / FRAME_RATE;
// Tolerance when comparing accumulated frame time with a delay, so 6 frames make 0.1 s.
constexpr double TIME_EPSILON = 1e-6;

// The fixed-step game clock: logic advances in frames of 1/60 s; seconds are frames / 60.
class Clock {
  public:
    void advance(int64_t frames = 1) { _frame += frames; }
    void reset() { _frame = 0; }
    int64_t frame() const { return _frame; }
    double seconds() const { return static_cast<double>(_frame) / FRAME_RATE; }
    // Whole seconds elapsed (for counters kept in seconds).
    int64_t wholeSeconds() const { return _frame / FRAME_RATE; }

    // The game's clock, advanced once per frame by the main loop.
    static Clock& main();

  private:
    int64_t _frame = 0;
};

}  // namespace engine::core
