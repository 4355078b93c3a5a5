/*
 * Builds the fryer scene from back to front, then creates the actions and ties them to its
 * pictures. The order of drawing puts the food between the oil and the front of the vessel. The
 * actions take raw pointers to fryer and piece, so those must exist first. drawContents comes
 * last, so an override finds the pictures and actions ready to complete.
 */
#include "game/cook/kit/DeepFryStep.h"

#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

DeepFryStep::DeepFryStep(CookObj& cookObj, std::string name)
    : DeepFryStep(cookObj, std::move(name), Look{}) {}

// The base class is initialised before _look, so look.range is read while look is still intact.
DeepFryStep::DeepFryStep(CookObj& cookObj, std::string name, Look look)
    : GasRangeStep(cookObj, std::move(name), look.range), _look(std::move(look)) {}

void DeepFryStep::stillPieces(PieceList& fixed, CoverList& covered) const {
    rangeStill(fixed, covered, {fryer.get(), oil.get(), handle.get()}, fryer.get(), front.get());
}

void DeepFryStep::drawScene() {
    drawRange();
    fryer = picture(_look.fryer);
    dropTarget = fryer.get();
    oil = picture(_look.oil);
    oil->setAlpha(_look.oilPour ? 0.f : 1.f);
    drawBoil(_look.boilKind, _look.boilAt.x, _look.boilAt.y);
    piece = addChild(std::make_shared<engine::display::Sprite>());
    piece->setPosition(_look.pieceAt.x, _look.pieceAt.y);
    piece->setTouchable(false);
    piece->setVisible(false);
    contents = piece;
    front = picture(_look.front);
    handle = picture(_look.handle);
    vesselFront = front.get();
    drawTop(true);
    drawSplash(_look.splashAt);

    // Drops the action of an earlier draw, so oilPour is null whenever the look has no oil to
    // pour.
    oilPour.reset();
    if (_look.oilPour) {
        oilPour = add<PourAction>("oil");
        oilPour->place = _look.oilAt;
        oilPour->onValue = [this](double v) { oil->setAlpha(static_cast<float>(v)); };
    }
    // The item is not set here; while it is null, starting this action goes straight on to the
    // next one.
    addMat = add<DragInAction>("addMat");
    addMat->from = {400, 354};
    addMat->target = fryer.get();
    // An empty name makes DragInAction play no hit sound of its own; onHit supplies the splash and
    // the oil loop.
    addMat->hitSound.clear();
    addMat->onHit = [this] {
        piece->setVisible(true);
        splash();
        cook().playSound(manager::SOUND_POT_OIL1, 999);
    };
    fryMat = add<AutoCookAction>("fryMat");
    fryMat->total = _look.fryTotal;
    removeMat = add<DragOutAction>("removeMat");
    removeMat->vessel = fryer.get();
    removeMat->piece = piece.get();
    removeMat->limitX = _look.limitX;
    removeMat->onBack = [this] { splash(); };
    drawContents();
}

}  // namespace game::cook::kit
