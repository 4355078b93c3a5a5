#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Touch.h"
#include "game/cook/kit/Guide.h"

namespace game::cook::kit {

class KitStep;

// The part every hand-held tool of an action shares (a whisk, a brush, a turner, a fork, an
// item to drag): start() shows it at alpha 1, untouchable, sliding in to its place from 300 px
// to the right, and arms it `armDelay` later: from then on it takes touches. A touch-down on
// it hides the guide (unless the action hides it itself) and plays the touch sound; each
// move shifts it by the finger's movement (unless it does not follow) and then calls onMove;
// a release calls onUp and then, unless the action is over or says it shows its own, shows the
// guide again (at `guideAt` when set: where the action now is), so a touch that did not do
// the action leaves the way shown. One finger holds it: others are ignored until it lifts.
// The guide shows `guideDelay` after the start. putAway() ends it: no more touches, faded out
// over the given time.
//
// Everything it schedules goes through the step, so the step's tear-down cancels it; a new
// start() or stop() cancels what an earlier start still had pending.
class HeldTool {
  public:
    enum class GuideHide { OnTouch, ByAction };

    std::shared_ptr<engine::display::DisplayObject> tool;
    engine::Point place;
    bool slide = true;  // false: shown in place at once
    double slideTime = 0.3;
    float slideFrom = 300;  // how far right of its place it starts (negative: left)
    engine::core::Ease ease = engine::core::DEFAULT_EASE;
    double armDelay = 0.3;
    std::string touchSound;  // empty: none
    bool follow = true;
    Guide guide;
    double guideDelay = 0;
    GuideHide guideHide = GuideHide::OnTouch;
    bool guideOnRelease = true;              // false: the action shows it again itself
    std::function<engine::Point()> guideAt;  // after a release (unset: guide.at)
    std::function<void(const engine::display::Touch&)> onDown, onUp;
    std::function<void(const engine::display::Touch&, engine::Point move)> onMove;

    void start(KitStep& step);
    // Shows or hides the guide now.
    void showGuide();
    void hideGuide();
    // Done: no more touches; fades out over `fade` seconds (negative: stays as it is).
    void putAway(double fade);
    // Torn down with the action: nothing more happens.
    void stop();
    bool armed() const { return _armed; }
    bool away() const { return _away; }

  private:
    void touched(const engine::display::Touch& t);

    KitStep* _step = nullptr;
    uint64_t _arm = 0, _guideCall = 0;
    bool _armed = false;
    bool _away = true;
    int _finger = -1;  // the finger holding it
};

}  // namespace game::cook::kit
