/*
 * Builds a stove scene from a table of pictures and positions, adding the layers from back to
 * front, and names the pieces that stay still. Drawing runs from the range up to the tools, and a
 * subclass fills in its own layers at two hooks on the way. The inherited drop target and vessel
 * front are pointed at pictures made here.
 */
#include "game/cook/kit/StoveStep.h"

namespace game::cook::kit {

StoveStep::StoveStep(CookObj& cookObj, std::string name)
    : StoveStep(cookObj, std::move(name), Look{}) {}

// Bases are initialised before members, so look.range is read before the rest of look is moved
// into _look.
StoveStep::StoveStep(CookObj& cookObj, std::string name, Look look)
    : GasRangeStep(cookObj, std::move(name), look.range), _look(std::move(look)) {}

void StoveStep::stillPieces(PieceList& fixed, CoverList& covered) const {
    rangeStill(fixed, covered, {vessel.get(), water.get(), handle.get()}, vessel.get(),
               front.get());
}

void StoveStep::drawScene() {
    drawRange();
    vessel = picture(_look.vessel);
    dropTarget = vessel.get();
    water = picture(_look.water);
    if (!_look.boilOver) drawBoil(_look.boilKind, _look.boilAt.x, _look.boilAt.y);
    innerBack = picture(_look.innerBack);
    for (auto* hidden : {water.get(), innerBack.get()})
        if (hidden) hidden->setVisible(false);
    contents = addChild(std::make_shared<engine::display::Sprite>());
    contents->setPosition(_look.contentsAt.x, _look.contentsAt.y);
    contents->setTouchable(false);
    if (_look.physics >= 0) makePhysics(_look.physics);
    drawContents();
    if (_look.boilOver) drawBoil(_look.boilKind, _look.boilAt.x, _look.boilAt.y);
    front = picture(_look.front);
    handle = picture(_look.handle);
    vesselFront = front.get();
    drawTop(_look.boiling);
    drawTools();
}

}  // namespace game::cook::kit
