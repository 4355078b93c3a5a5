#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/TextureAtlas.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/PaddleWorld.h"
#include "game/cook/kit/PhysicsRoastAction.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"

namespace game::cook::kit {

// A frying pan with the physics pan: the range and flame; the pan "frypan0000" at (240,495)
// (drop target and take-out surface); the oil "frypanOil0000" of the shop's atlas at
// (240,500); the bubbling oil at (240,470); the roast pieces (the member's, untouchable, in
// `pieces`); the physics pan (through physicsMaker(), none until it plugs in); the rim
// "frypanF0000" at (240,555) and the handle "frypanH0000" at (240,695); the turner
// "turner0000" (tools S) placed by its point (40,210); the steam. Its actions, in list order:
//  "fire"      optional, FireButtonAction (plain form);
//  "oil"       PourAction, the oil bottle at (335,330); each share is the oil's alpha; its (1)
//              starts the bubbling and the steam and loops SOUND_FRYPAN_OIL0;
//  "addMat"    DragInAction from (400,350) onto the pan (after a miss the guide shows at
//              (290,430)); a hit loops SOUND_FRYPAN_OIL1 and calls onPiecesIn (the member
//              puts its pieces into the physics pan);
//  "salt", "pepper" optional SprinkleActions (sprinkle());
//  "roastMat"  PhysicsRoastAction over `pieces`;
//  "removeMat" DragOutAction with x < 100, which stops the frying sound, also empties the
//              physics pan and leads to the next action 0.6 s later.
// A member whose flame burns from the start calls flame->start() in drawContents().
class PanRoastStep : public GasRangeStep {
  public:
    using PhysicsMaker = std::function<std::shared_ptr<PaddleWorld>(PanRoastStep&)>;
    // Where the physics pan plugs in.
    static PhysicsMaker& physicsMaker();

    std::shared_ptr<engine::display::Image> pan, oil, rim, handle, turner;
    std::vector<engine::display::DisplayObject*> pieces;
    std::shared_ptr<PaddleWorld> physics;
    std::shared_ptr<PourAction> oilPour;
    std::shared_ptr<DragInAction> addMat;
    std::shared_ptr<PhysicsRoastAction> roastMat;
    std::shared_ptr<DragOutAction> removeMat;
    std::function<void()> onPiecesIn, onPanEmptied;

    std::shared_ptr<SprinkleAction> sprinkle(const std::string& name, KitTool::Maker maker,
                                             engine::Point place = {350, 400});

  protected:
    PanRoastStep(CookObj& cookObj, std::string name);
    void drawScene() override;
    virtual std::shared_ptr<engine::render::TextureAtlas> shopAtlas();
    // The member's pieces (added to `pieces` and the step), the dragged item, hooks.
    virtual void drawContents() {}
};

}  // namespace game::cook::kit
