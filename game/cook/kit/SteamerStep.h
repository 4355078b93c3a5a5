#pragma once

#include <memory>

#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/LidAction.h"

namespace game::cook::kit {

// A covered vessel on the gas range: the range and flame, the steamer "steamer0000" at
// (240,450) (drop target, lid-swipe surface and take-out surface), `food` (the member's
// pictures in the steamer, hidden until the drop), the lid "steamerLid0000" resting at
// (240,380), the steam and the fire button; no bubble. Its list is "addMat", "close", "fire",
// "roast", "open", "removeMat":
//  "addMat"    DragInAction from (400,354), the item's position against the steamer; a hit
//              drops the food in from 50 px above over 0.2 s with SOUND_MAT_PUTDOWN;
//  "close"     LidAction (close);
//  "fire"      FireButtonAction, boiling form (steam and the loop SOUND_POT_BOIL 1 s after);
//  "roast"     AutoCookAction of 100 ticks;
//  "open"      LidAction (open), the arrow above the steamer;
//  "removeMat" DragOutAction with x < 120.
class SteamerStep : public GasRangeStep {
  public:
    std::shared_ptr<engine::display::Image> steamer, lid;
    std::shared_ptr<engine::display::Sprite> food;
    std::shared_ptr<DragInAction> addMat;
    std::shared_ptr<LidAction> close, open;
    std::shared_ptr<AutoCookAction> roast;
    std::shared_ptr<DragOutAction> removeMat;

  protected:
    SteamerStep(CookObj& cookObj, std::string name);
    void drawScene() override;
    // The member's food (in `food`), the dragged item (addMat->item, removeMat->item), hooks.
    virtual void drawContents() {}
};

}  // namespace game::cook::kit
