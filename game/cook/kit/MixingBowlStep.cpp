/*
 * Draws a bowl as a back and a front picture with the mixed contents between them. The order of
 * calls in drawScene() sets the depth, with the member's tools added last.
 */
#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook::kit {

MixingBowlStep::MixingBowlStep(CookObj& cookObj, std::string name)
    : MixingBowlStep(cookObj, std::move(name), Look{}) {}

MixingBowlStep::MixingBowlStep(CookObj& cookObj, std::string name, Look look)
    : KitStep(cookObj, std::move(name)),
      VesselLayers(static_cast<KitStep&>(*this)),
      _look(std::move(look)) {
    raiseOnShow = _look.raiseOnShow;
}

void MixingBowlStep::stillPieces(PieceList& fixed, CoverList&) const {
    // The bowl's back: what is mixed lies over it, its front over that.
    if (bowlB) fixed.push_back(bowlB.get());
}

void MixingBowlStep::drawScene() {
    bowlB = picture(_look.back);
    dropTarget = bowlB.get();
    contents = addChild(std::make_shared<engine::display::Sprite>());
    contents->setPosition(_look.contentsAt.x, _look.contentsAt.y);
    contents->setTouchable(false);
    // Runs once contents is placed and before the front is added, so layers put in here end up
    // behind the front.
    drawLayers();
    bowlF = picture(_look.front);
    vesselFront = bowlF.get();
    drawTools();
}

}  // namespace game::cook::kit
