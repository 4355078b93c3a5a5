/*
 * Fills in the cooler form of OvenTimerStep by hanging the tray clip, stopped at frame 0, in the
 * base's holder and adding a speech bubble, which is English for any language but ko and ja.
 */
#include "game/cook/Recipe_I/RecipeI_4.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"

namespace game::cook {

RecipeI_4::RecipeI_4(CookObj& cookObj) : OvenTimerStep(cookObj, "I_4", Form::Cooler) {}

void RecipeI_4::drawContents() {
    tray = holder->addChild(std::make_shared<engine::display::MovieClip>(
        Assets::getAtlasCook(cook().shopId())->getFrames("coolerMat"), 0));
    tray->alignPivotCenter();
    tray->setTouchable(false);
    tray->gotoAndStop(0);
}

void RecipeI_4::drawScene() {
    OvenTimerStep::drawScene();
    cook().showBubble(Main::LANG == "ko"   ? "꽁꽁~\n얼려보자~"
                      : Main::LANG == "ja" ? "かちかち~凍れ~"
                                           : "Freeze hard!");
}

}  // namespace game::cook
