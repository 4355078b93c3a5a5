/*
 * Draws the finished pizza hidden on its plate, picks its frame by the cook's mMat and hands the
 * same clip to the base as its dish, so the inherited acts can work on it.
 */
#include "game/cook/Recipe_B/RecipeB_13.h"

#include "game/cook/CookObj.h"

namespace game::cook {

RecipeB_13::RecipeB_13(CookObj& cookObj) : FinalPlatingStep(cookObj, "B_13") {
    setFirstActDelay(0);
}

void RecipeB_13::drawPlate() {
    auto atlas = shopAtlas();
    plate = picture(atlas, "dish0000", 240, 530);
    pizza = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("pPizza")));
    pizza->alignPivotCenter();
    pizza->setPosition(250, 500);
    pizza->setTouchable(false);
    pizza->setVisible(false);
    pizza->setCurrentFrame(cook().mMat());
    dish = pizza;
    plated = {plate, pizza};
    showBarFull();
    _actArr = {"showPizza", "showBtn"};
}

// Only showPizza is renamed for the base, which gets it as showDish; showBtn passes through
// unchanged.
void RecipeB_13::startOwnAct(const std::string& name) {
    FinalPlatingStep::startOwnAct(name == "showPizza" ? "showDish" : name);
}

}  // namespace game::cook
