/*
 * Rolls dough through the base step with the "spreadDough" frames, adding the speech bubble once
 * the base scene is drawn.
 */
#include "game/cook/Recipe_K/RecipeK_1.h"

#include "game/cook/CookObj.h"
#include "game/cook/Recipe_K/ChineseTexts.h"

namespace game::cook {

RecipeK_1::RecipeK_1(CookObj& cookObj) : RollDoughStep(cookObj, "K_1") {
    doughFrames = "spreadDough";
}

void RecipeK_1::drawScene() {
    RollDoughStep::drawScene();
    cook().showBubble(chinese::bubble(chinese::Bubble::Dough));
}

}  // namespace game::cook
