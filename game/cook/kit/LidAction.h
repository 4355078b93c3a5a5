#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Geom.h"
#include "engine/core/Owner.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Touch.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/StageInput.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

// A lid put on or taken off, in four forms:
// Close: the lid (and `with`) shows at alpha 1, `height` px above its place (the lid's is
//   `rest`, the others' their own), drops onto it over `seconds` with `ease` and `sound`, and
//   the next action follows `next` s later without a touch.
// Open: the straight arrow shows at `guide` turned `guideDeg` and the vessel takes touches;
//   the first move of a touch on it that goes up by more than `over` px hides the arrow,
//   lifts the lid (and `with`) `height` px while it fades out over `seconds`, plays `sound`,
//   calls onOpen and the next action follows `next` s later. Smaller or downward moves do
//   nothing. A touch-down plays `touchSound` when one is set.
// OpenAuto: as Open's lift, at once and without a touch (onOpen first).
// Swing: a hinged lid turned to `angle` degrees over `seconds` by one move anywhere on the
//   stage in the direction of `swing`; the arrow shows at `guide` turned `guideDeg`. A
//   touch-down hides the arrow when `guideHidesOnDown`. Touches begun before the action only
//   count with `earlierTouches`; touches begun on the cooking screen's own controls (its back
//   button, a dialog) never count.
class LidAction : public KitAction {
  public:
    enum class Form { Close, Open, OpenAuto, Swing };
    // A move counts when on each axis with a sign it goes past `over` that way (sx = 1: dx >
    // over; sy = -1: dy < -over); an axis with sign 0 is free.
    struct Direction {
        int sx = 0, sy = -1;
        float over = 5;
        bool accepts(engine::Point d) const;
    };

    Form form = Form::Close;
    std::shared_ptr<engine::display::DisplayObject> lid;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> with;
    engine::Point rest;
    float height = 100;
    double seconds = 0.3;
    engine::core::Ease ease = engine::core::Ease::OutBack;
    std::string sound = manager::SOUND_COVER_OPEN;
    std::string touchSound;
    double next = 0.5;
    // Open and Swing.
    engine::display::DisplayObject* vessel = nullptr;
    engine::Point guide;
    double guideDeg = 180;
    float over = 5;
    // Swing.
    Direction swing;
    double angle = -90;
    bool guideHidesOnDown = true;
    bool earlierTouches = false;
    std::function<void()> onClose, onOpen;

    LidAction();
    ~LidAction() override;
    void start(KitStep& step) override;
    void stop() override;
    // The swing's stage listener is in place (tests, the guide-following player).
    bool listening() const;

  private:
    void drop();
    void lift();
    void startSwing();
    void swung();
    KitStep* _step = nullptr;
    bool _done = false;
    StageInput _stage;
};

}  // namespace game::cook::kit
