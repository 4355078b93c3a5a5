#include "game/cook/Recipe_K/RecipeK_3.h"

#include "game/cook/kit/KitParts.h"

namespace game::cook {

namespace {
kit::PotBoilStep::Look noodlePan() {
    kit::PotBoilStep::Look look;
    look.back = {"panB0000", {240, 460}};
    look.front = {"panF0000", {240, 559}};
    look.lid = {"panC0000", {240, 465}};
    look.boilAt = {240, 450};
    look.boilOver = true;
    look.contentsAt = {240, 490};
    look.splashAt = {240, 430};
    look.boilTotal = RecipeK_3::TOTAL_BAR;
    return look;
}
}  // namespace

RecipeK_3::RecipeK_3(CookObj& cookObj) : PotBoilStep(cookObj, "K_3", noodlePan()) {}

void RecipeK_3::drawContents() {
    auto atlas = shopAtlas();
    noodle = contents->addChild(std::make_shared<ChangeObj>(
        std::vector<std::vector<engine::render::Frame>>{atlas->getFrames("panNoodle")}));
    noodle->setTouchable(false);
    noodle->setVisible(false);
    water = layer(atlas, "panWater0000", 0, 5);
    // The handle lies just over the pan's front, under the lid, the steam and the button.
    panH = picture({"panH0000", {240, 690}});
    setChildIndex(panH.get(), getChildIndex(potF.get()) + 1);
    mat = carried("panMat0");

    pour("water", kit::KitParts::liquid("water"), {335, 370}, water.get());

    auto in = dragIn("addMat", mat, ITEM_AT, nullptr);
    in->hitSound.clear();  // the splash sounds instead
    // The hand stands beside the item: the player's stroke runs from the item to the pan.
    in->hintFromItem = true;
    in->onStart = [this] { mat->setCurrentFrame(0); };
    in->onHit = [this] {
        noodle->init(0, 1);
        noodle->setVisible(true);
        kit::KitStep::dropIn(*noodle, 50, 0.2);
        splash();
    };

    auto roast = boilAuto("roast");
    roast->onTick = [this](double) { noodle->replace(0.01); };

    auto out = liftClip("removeMat", mat, noodle.get());
    out->limitX = OUT_X;
    out->minY.reset();
    out->maxY.reset();
    out->guideAgainDelay = 0;
    _actArr = {"water", "fire", "addMat", "roast", "removeMat"};
}

void RecipeK_3::destroy() {
    if (noodle) noodle->destroy();
    noodle.reset();
    PotBoilStep::destroy();
}

}  // namespace game::cook
