#pragma once

#include <memory>

#include "engine/render/TextureAtlas.h"
#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/PourAction.h"

namespace game::cook::kit {

// A fryer on the gas range: the range and flame; the fryer "panB0000" at (240,460), the drop
// target and the take-out surface; the oil "panOil0000" of the shop's atlas; the bubbling oil
// at (240,470); `piece` (the member's food in the oil); the front "panF0000" at (240,559) and
// the handle "panH0000" at (240,690); the steam; the fire button. Its actions, made in
// drawScene and completed by the member (the tool makers, the item, the looks):
//  "oil"       PourAction, the oil bottle at (340,350); each share is the oil's alpha;
//  "fire"      FireButtonAction, boiling form;
//  "addMat"    DragInAction from (400,354); a hit drops the piece into the oil with a 0.1 s
//              splash, SOUND_WATER_IN and the loop SOUND_POT_OIL1;
//  "fryMat"    AutoCookAction of 100 ticks (onTick fades the fried look in);
//  "removeMat" DragOutAction with x < 120; a miss drops the piece back with a splash and
//              SOUND_WATER_IN.
class DeepFryStep : public GasRangeStep {
  public:
    std::shared_ptr<engine::display::Image> fryer, oil, front, handle, splashPic;
    std::shared_ptr<engine::display::Sprite> piece;
    std::shared_ptr<PourAction> oilPour;
    std::shared_ptr<DragInAction> addMat;
    std::shared_ptr<AutoCookAction> fryMat;
    std::shared_ptr<DragOutAction> removeMat;

    void splash();

  protected:
    DeepFryStep(CookObj& cookObj, std::string name);
    void drawScene() override;
    // The picture of the oil (the shop's cooking atlas).
    virtual std::shared_ptr<engine::render::TextureAtlas> shopAtlas();
    // The member's food (in `piece`), the dragged item and tools; hooks of the actions.
    virtual void drawContents() {}
};

}  // namespace game::cook::kit
