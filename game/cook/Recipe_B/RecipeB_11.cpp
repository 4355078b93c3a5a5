/*
 * Puts the menu's pizza into the shared oven step and adds steam that starts when the oven opens.
 * The opening callback is set at construction but the steam is made in drawScene, so the callback
 * tests for it.
 */
#include "game/cook/Recipe_B/RecipeB_11.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/GasRangeStep.h"

namespace game::cook {

RecipeB_11::RecipeB_11(CookObj& cookObj) : OvenTimerStep(cookObj, "B_11", Form::Oven) {
    onOpen = [this] {
        if (steam) steam->start();
    };
}

void RecipeB_11::drawContents() {
    int menu = cook().mMat();
    pizza = addChild(std::make_shared<engine::display::MovieClip>(shopAtlas()->getFrames("pizza")));
    pizza->alignPivotCenter();
    pizza->setPosition(240, 500);
    pizza->setTouchable(false);
    // A menu without a frame of its own leaves the clip on the frame it began with.
    if (menu >= 0 && menu < pizza->numFrames()) pizza->setCurrentFrame(menu);
}

void RecipeB_11::drawScene() {
    OvenTimerStep::drawScene();
    // Added after the base scene, so the steam lies over the oven and the pizza.
    steam = addChild(kit::GasRangeStep::makeLoop("fog"));
    steam->setPosition(230, 305);
    steam->setTouchable(false);
    cook().showBubble(Main::LANG == "ko"   ? "오븐에\n맛있게\n구워보자."
                      : Main::LANG == "ja" ? "オーブンで焼いてみよう."
                                           : "Let's cook this\n with the oven.");
}

void RecipeB_11::destroy() {
    // The loop is stopped before the base class takes the scene down.
    if (steam) steam->stop();
    OvenTimerStep::destroy();
}

}  // namespace game::cook
