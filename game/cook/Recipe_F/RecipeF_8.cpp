/*
 * Fits the steamer's ready-made actions with this dish's pictures. The base class's addMat, roast,
 * open and removeMat are adjusted in place, so they must exist before drawContents runs. One clip,
 * mat, serves both drags, with frame 0 going in and frame 1 coming out, while sMat shows the food
 * in between.
 */
#include "game/cook/Recipe_F/RecipeF_8.h"

#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
kit::SteamerStep::Look steamerLook() {
    kit::SteamerStep::Look l;
    l.vessel = {"steamB0000", {240, 461}, kit::Pic::Atlas::Shop};
    l.front = {"steamF0000", {241, 530}, kit::Pic::Atlas::Shop};
    l.foodAt = {240, 460};
    l.lid = {"steamC0000", {240, 463}, kit::Pic::Atlas::Shop};
    l.openGuide = {240, 350};
    l.range.steamAt = {230, 355};
    return l;
}
}  // namespace

RecipeF_8::RecipeF_8(CookObj& cookObj) : SteamerStep(cookObj, "F_8", steamerLook()) {}

void RecipeF_8::drawContents() {
    auto atlas = shopAtlas();
    sMat = food->addChild(std::make_shared<ChangeObj>(
        std::vector<std::vector<engine::render::Frame>>{atlas->getFrames("steamMat")}));
    sMat->setTouchable(false);
    mat = clip(atlas, "steamMat0");

    addMat->item = mat;
    addMat->onStart = [this] { mat->gotoAndStop(0); };
    // The handler already set is kept and called from the new one; plain assignment would lose
    // what it does on landing.
    auto landed = addMat->onHit;
    addMat->onHit = [this, landed] {
        sMat->init(0, 1);
        landed();
    };
    // Equal shares: roastTotal ticks add up to 1.
    roast->onTick = [this](double) { sMat->overlap(1.0 / _look.roastTotal); };
    open->touchSound = manager::SOUND_TOUCH;
    removeMat->item = mat;
    removeMat->onStart = [this] { mat->gotoAndStop(1); };
    removeMat->outTo = engine::Point{70, 354};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.2;
    removeMat->onBack = [] { kit::KitStep::sfx(manager::SOUND_MAT_PUTDOWN); };
}

}  // namespace game::cook
