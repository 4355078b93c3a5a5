/*
 * Puts the plate and the menu's pasta on the shared plating step, and hands over to the base class
 * once its own act name has been translated.
 */
#include "game/cook/Recipe_D/RecipeD_13.h"

#include "game/cook/CookObj.h"

namespace game::cook {

RecipeD_13::RecipeD_13(CookObj& cookObj) : FinalPlatingStep(cookObj, "D_13") {}

void RecipeD_13::drawPlate() {
    auto atlas = shopAtlas();
    plate = picture(atlas, "dish0000", 240, 530);
    pasta = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("pasta")));
    pasta->alignPivotCenter();
    pasta->setPosition(250, 500);
    pasta->setTouchable(false);
    // The frame comes from the cook's mMat(), read once here.
    pasta->gotoAndStop(cook().mMat());
    pasta->setVisible(false);
    dish = pasta;
    plated = {plate, pasta};
    showBarFull();
    _actArr = {"showPasta", "showBtn"};
}

// Only "showPasta" is renamed; "showBtn" goes through unchanged.
void RecipeD_13::startOwnAct(const std::string& name) {
    FinalPlatingStep::startOwnAct(name == "showPasta" ? "showDish" : name);
}

}  // namespace game::cook
