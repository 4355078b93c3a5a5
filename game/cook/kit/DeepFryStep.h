#pragma once

#include <memory>
#include <string>

#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/PourAction.h"

namespace game::cook::kit {

// A fryer on the gas range: the range and flame; the fryer, the drop target and the take-out
// surface; the oil of the shop's atlas; the bubbling oil; `piece` (the member's food in the
// oil); the front and the handle; the steam; the fire button. Its actions, made in drawScene
// and completed by the member (the tool makers, the item, the looks):
//  "oil"       PourAction, the oil bottle at the look's place; each share is the oil's alpha
//              (a look without an oil pour starts with the oil in);
//  "fire"      FireButtonAction, boiling form;
//  "addMat"    DragInAction from (400,354); a hit drops the piece into the oil with a 0.1 s
//              splash, SOUND_WATER_IN and the loop SOUND_POT_OIL1;
//  "fryMat"    AutoCookAction of the look's ticks (onTick fades the fried look in);
//  "removeMat" DragOutAction with x < 120; a miss drops the piece back with a splash and
//              SOUND_WATER_IN.
class DeepFryStep : public GasRangeStep {
  public:
    struct Look {
        Pic fryer{"panB0000", {240, 460}};
        Pic oil{"panOil0000", {240, 470}, Pic::Atlas::Shop};
        std::string boilKind = "boilPotY";
        engine::Point boilAt{240, 470};
        engine::Point pieceAt{240, 460};
        Pic front{"panF0000", {240, 559}};
        Pic handle{"panH0000", {240, 690}};
        engine::Point splashAt{240, 430};
        bool oilPour = true;
        engine::Point oilAt{340, 350};
        int fryTotal = 100;
        float limitX = 120;
        Range range{};
    };
    std::shared_ptr<engine::display::Image> fryer, oil, front, handle;
    std::shared_ptr<engine::display::Sprite> piece;
    // Null without an oil pour.
    std::shared_ptr<PourAction> oilPour;
    std::shared_ptr<DragInAction> addMat;
    std::shared_ptr<AutoCookAction> fryMat;
    std::shared_ptr<DragOutAction> removeMat;

    // The range, the vessel and what never moves on it may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    DeepFryStep(CookObj& cookObj, std::string name);
    DeepFryStep(CookObj& cookObj, std::string name, Look look);
    void drawScene() override;
    // The member's food (in `piece`), the dragged item and tools; hooks of the actions.
    virtual void drawContents() {}

    Look _look;
};

}  // namespace game::cook::kit
