#pragma once

#include <functional>

#include "engine/core/Animatable.h"

namespace engine::core {

// Calls a function once its delay has passed on the game clock. Arguments are fixed when
// scheduled by capturing them in the function.
// Fires on the first advance at which the elapsed time reaches the delay (within
// TIME_EPSILON, so 6 frames make 0.1 s); a delay shorter than one frame fires on the next
// advance.
class DelayedCall : public Animatable {
  public:
    DelayedCall(double delay, std::function<void()> fn, int repeatCount = 1);

    // As if made anew (a juggler reuses its finished calls).
    void reset(double delay, std::function<void()> fn, int repeatCount = 1);
    // Lets the function (and what it holds) go.
    void release() { _fn = nullptr; }

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _complete; }

    double delay() const { return _delay; }
    double elapsed() const { return _time; }
    // 0 repeats forever.
    int repeatCount() const { return _repeatCount; }

  private:
    double _delay;
    double _time = 0;
    std::function<void()> _fn;
    int _repeatCount;
    bool _complete = false;
};

}  // namespace engine::core
