#pragma once

namespace game::cook {

// The shake of the hand-held shakers and squeeze bottles, fed once a frame with the last
// move's vertical travel (kept across frames and releases): a move of more than 5 units
// down arms it; a move with no downward part within the next 14 frames is a shake.
class ShakeDetector {
  public:
    static constexpr int FLICK_FRAMES = 15;
    static constexpr float FLICK_DY = 5;

    // True on the frame of a shake.
    bool step(float dy) {
        if (_state == 0) {
            if (dy > FLICK_DY) {
                _timer = 0;
                _state = 1;
            }
            return false;
        }
        ++_timer;
        if (_timer >= FLICK_FRAMES) {
            _state = 0;
            return false;
        }
        if (dy > 0) return false;
        _state = 0;
        return true;
    }
    void reset() { _state = 0; }
    int state() const { return _state; }
    int timer() const { return _timer; }

  private:
    int _state = 0;
    int _timer = 0;
};

}  // namespace game::cook
