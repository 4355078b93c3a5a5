#pragma once

#include <memory>
#include <string>

#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/LidAction.h"

namespace game::cook::kit {

// A covered vessel on the gas range: the range and flame, the vessel (drop target, lid-swipe
// surface and take-out surface), optionally its front, `food` (the member's pictures in the
// vessel, hidden until the drop), the lid resting in its place, the steam and the fire button;
// no bubble. Its list is "addMat", "close", "fire", "roast", "open" and, with a take-out,
// "removeMat":
//  "addMat"    DragInAction from (400,354), the item's position against the vessel; a hit
//              drops the food in from 50 px above over 0.2 s with SOUND_MAT_PUTDOWN;
//  "close"     LidAction (close);
//  "fire"      FireButtonAction, boiling form (steam and the loop SOUND_POT_BOIL 1 s after);
//  "roast"     AutoCookAction of the look's ticks;
//  "open"      LidAction (open), the arrow at the look's guide;
//  "removeMat" DragOutAction with x < 120.
class SteamerStep : public GasRangeStep {
  public:
    struct Look {
        Pic vessel{"steamer0000", {240, 450}};
        Pic front{};
        engine::Point foodAt{240, 430};
        Pic lid{"steamerLid0000", {240, 380}};
        engine::Point openGuide{240, 400};
        int roastTotal = 100;
        bool takeOut = true;
        Range range{};
    };
    std::shared_ptr<engine::display::Image> steamer, front, lid;
    std::shared_ptr<engine::display::Sprite> food;
    std::shared_ptr<DragInAction> addMat;
    std::shared_ptr<LidAction> close, open;
    std::shared_ptr<AutoCookAction> roast;

    // The range, the vessel and what never moves on it may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;
    // Null without a take-out.
    std::shared_ptr<DragOutAction> removeMat;

  protected:
    SteamerStep(CookObj& cookObj, std::string name);
    SteamerStep(CookObj& cookObj, std::string name, Look look);
    void drawScene() override;
    // The member's food (in `food`), the dragged item (addMat->item, removeMat->item), hooks.
    virtual void drawContents() {}

    Look _look;
};

}  // namespace game::cook::kit
