#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/StageInput.h"

namespace game::cook::kit {

// Taps on a target. Takes: the target, the number of taps (the bar total), whether a
// touch-down anywhere counts (never one on the cooking screen's own controls), the tap hand's
// place. The target takes touches once the hand
// shows; each tap plays SOUND_TOUCH, hides the hand, calls onTap(taps before it) (the target's
// look one step on) and adds a bar unit; with `guideEachTap` the hand shows again for the next
// tap, `guideAgain` seconds after it (a tap before then cancels that showing). The tap that fills
// the bar stops the touches and the next action follows 0.5 s later.
// With `onRelease` a tap counts when a touch that began on the target ends, wherever it ends
// (a press that slides off still counts).
class TapAction : public KitAction {
  public:
    engine::display::DisplayObject* target = nullptr;
    int taps = 1;
    bool anywhere = false;
    engine::Point guide;
    bool guideEachTap = false;
    double guideAgain = 0;
    bool onRelease = false;
    std::function<void(int tapsBefore)> onTap;
    std::function<void()> onDone;

    void start(KitStep& step) override;
    void stop() override;
    int count() const { return _count; }

  private:
    void tap();
    KitStep* _step = nullptr;
    StageInput _stage;
    int _count = 0;
    bool _done = false;
    uint64_t _guideCall = 0;
};

}  // namespace game::cook::kit
