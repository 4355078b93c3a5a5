/*
 * Gives the shared rolling step its dough frames at construction, before the scene is drawn, and
 * adds a hint in Korean, Japanese or, for any other language, English.
 */
#include "game/cook/Recipe_B/RecipeB_1.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"

namespace game::cook {

RecipeB_1::RecipeB_1(CookObj& cookObj) : RollDoughStep(cookObj, "B_1") {
    doughFrames = "spreadDough";
}

void RecipeB_1::drawScene() {
    RollDoughStep::drawScene();
    cook().showBubble(Main::LANG == "ko"   ? "반죽을\n만들자."
                      : Main::LANG == "ja" ? "生地を作ろう"
                                           : "Let's make\n a dough.");
}

}  // namespace game::cook
