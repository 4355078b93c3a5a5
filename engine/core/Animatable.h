#pragma once

namespace engine::core {

// Anything a Juggler advances once per frame.
class Animatable {
  public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // Once true, the juggler drops it after the current advance.
    virtual bool isComplete() const { return false; }
};

}  // namespace engine::core
