#pragma once

#include "game/cook/kit/LoopProp.h"

namespace game::cook::kit {

// The least looping prop: one picture of the tools atlas R that shows while started, and a
// gentle pulse so the scene reads as alive; steam fades in over 1 s.
class LoopPicture : public LoopProp {
  public:
    LoopPicture(const std::string& frame, bool fadeIn = false);
    void start() override;
    void stop() override;
    bool started() const override { return _started; }

  private:
    bool _fadeIn;
    bool _started = false;
};

}  // namespace game::cook::kit
