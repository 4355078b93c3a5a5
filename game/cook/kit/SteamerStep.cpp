/*
 * Builds a covered vessel on the range from one Look and wires the step's actions to its pictures;
 * the gestures themselves run in the action objects. Pictures are added from back to front, so the
 * food lies between the vessel and its front.
 */
#include "game/cook/kit/SteamerStep.h"

namespace game::cook::kit {

SteamerStep::SteamerStep(CookObj& cookObj, std::string name)
    : SteamerStep(cookObj, std::move(name), Look{}) {}

// The base is initialised before _look, so look.range is read before look is moved from.
SteamerStep::SteamerStep(CookObj& cookObj, std::string name, Look look)
    : GasRangeStep(cookObj, std::move(name), look.range), _look(std::move(look)) {}

void SteamerStep::stillPieces(PieceList& fixed, CoverList& covered) const {
    rangeStill(fixed, covered, {steamer.get()}, steamer.get(), front.get());
}

void SteamerStep::drawScene() {
    drawRange();
    steamer = picture(_look.vessel);
    dropTarget = steamer.get();
    food = addChild(std::make_shared<engine::display::Sprite>());
    food->setPosition(_look.foodAt.x, _look.foodAt.y);
    food->setTouchable(false);
    food->setVisible(false);
    contents = food;
    front = picture(_look.front);
    vesselFront = front.get();
    lid = picture(_look.lid);
    lid->setVisible(false);
    drawTop(true);
    _actArr = {"addMat", "close", "fire", "roast", "open"};
    // Must follow the same condition as the creation of removeMat below, so that the listed name
    // has its action.
    if (_look.takeOut) _actArr.push_back("removeMat");

    addMat = add<DragInAction>("addMat");
    addMat->from = {400, 354};
    addMat->target = steamer.get();
    addMat->onHit = [this] { KitStep::dropIn(*food, 50, 0.2); };
    close = add<LidAction>("close");
    close->lid = lid;
    close->rest = _look.lid.at;
    roast = add<AutoCookAction>("roast");
    roast->total = _look.roastTotal;
    open = add<LidAction>("open");
    open->form = LidAction::Form::Open;
    open->lid = lid;
    open->rest = _look.lid.at;
    open->vessel = steamer.get();
    open->guide = _look.openGuide;
    removeMat.reset();
    if (_look.takeOut) {
        removeMat = add<DragOutAction>("removeMat");
        removeMat->vessel = steamer.get();
        removeMat->piece = food.get();
        removeMat->limitX = 120;
    }
    // Runs last so that an override finds the food and actions ready; it must expect a null
    // removeMat when takeOut is false.
    drawContents();
}

}  // namespace game::cook::kit
