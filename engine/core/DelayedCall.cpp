/*
 * Adds up game time until the delay is reached, then runs the stored function, at most once per
 * advance.
 */
#include "engine/core/DelayedCall.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine::core {

DelayedCall::DelayedCall(double delay, std::function<void()> fn, int repeatCount)
    : _delay(std::max(0.0, delay)), _fn(std::move(fn)), _repeatCount(std::max(0, repeatCount)) {}

void DelayedCall::reset(double delay, std::function<void()> fn, int repeatCount) {
    _delay = std::max(0.0, delay);
    _time = 0;
    _fn = std::move(fn);
    _repeatCount = std::max(0, repeatCount);
    _complete = false;
}

void DelayedCall::advanceTime(double seconds) {
    if (_complete) return;
    _time += seconds;
    if (_time < _delay - TIME_EPSILON) return;
    // A count of 3 goes 3, 2, 1, then complete; 0 matches neither test, so the call never
    // completes.
    if (_repeatCount == 1) _complete = true;
    if (_repeatCount > 1) --_repeatCount;
    // Keep the remainder so repeated calls do not drift.
    _time = _delay > TIME_EPSILON ? std::max(0.0, _time - _delay) : 0.0;
    if (_fn) _fn();
}

}  // namespace engine::core
