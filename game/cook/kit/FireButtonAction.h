#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Geom.h"
#include "engine/display/Button.h"
#include "game/cook/kit/KitAction.h"

namespace game::cook::kit {

class LoopProp;

// "fire": the fire button lights the burner.
// Takes: the button (the kind's "fireBtn0000"), the flame and, for the boiling form, the
// vessel's boiling surface and steam. The button pops in from scale 0.3 over 0.3 s (back-out)
// and takes taps 0.3 s later; a tap stops it, fades it out over 0.5 s, starts the flame, plays
// SOUND_BURNER_ON and calls onLit. With a `guide` place the tap hand shows there while the button
// takes taps. Plain form: the next action `plainNext` (1 s) later. Boiling form: 1 s
// later the boil and the steam start with the loop SOUND_POT_BOIL (999 plays), onBoil, and the
// next action 0.5 s after that.
class FireButtonAction : public KitAction {
  public:
    std::shared_ptr<engine::display::Button> button;
    LoopProp* flame = nullptr;
    bool boiling = false;
    LoopProp* boil = nullptr;
    LoopProp* steam = nullptr;
    std::optional<engine::Point> guide;
    // Plain form: how long after the tap the next action follows.
    double plainNext = 1.0;
    std::function<void()> onLit, onBoil;

    void start(KitStep& step) override;
    void stop() override;

  private:
    void tapped();
    KitStep* _step = nullptr;
    bool _done = false;
};

}  // namespace game::cook::kit
