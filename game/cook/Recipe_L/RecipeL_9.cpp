/*
 * Shows the menu's pie in the oven and gives the base class a bake callback that starts the pie's
 * change of look.
 */
#include "game/cook/Recipe_L/RecipeL_9.h"

#include "game/cook/CookObj.h"

namespace game::cook {

RecipeL_9::RecipeL_9(CookObj& cookObj) : OvenWithSteam(cookObj, "L_9") {
    onBake = [this] {
        if (pie) pie->autoReplace(3);
    };
}

void RecipeL_9::drawContents() {
    const int menu = cook().mMat();
    pie = addChild(std::make_shared<ChangeObj>(
        std::vector<std::vector<engine::render::Frame>>{shopAtlas()->getFrames("ovenMat")}));
    pie->setPosition(240, 500);
    pie->setTouchable(false);
    // Menu 2 passes 2 and 8: the unbaked frame and its baked match.
    pie->init(menu, menu + BAKED);
    showBakeBubble();
}

void RecipeL_9::destroy() {
    if (pie) pie->destroy();
    OvenWithSteam::destroy();
}

}  // namespace game::cook
