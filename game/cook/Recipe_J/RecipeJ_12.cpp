/*
 * Places the cooler step's holder and fills it with the tin of ice cream and a bubble in the
 * game's language.
 */
#include "game/cook/Recipe_J/RecipeJ_12.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"

namespace game::cook {

RecipeJ_12::RecipeJ_12(CookObj& cookObj) : OvenTimerStep(cookObj, "J_12", Form::Cooler) {
    holderOut = {240, 360};
    holderIn = {240, 460};
}

std::string RecipeJ_12::bubble(const std::string& lang) {
    if (lang == "ko") return "꽁꽁~\n얼려보자~";
    if (lang == "ja") return "かちかち~凍れ~";
    return "Freeze hard!";
}

void RecipeJ_12::drawContents() {
    auto atlas = shopAtlas();
    holder->setScale(10.f / 8.f);
    // The ice cream goes between back and rim so that it sits inside the tin.
    picture(atlas, "ironBowl0001", 0, 0, holder.get());
    picture(atlas, "ironBowlIceCream0000", 0, 0, holder.get());
    picture(atlas, "ironBowlC0001", 0, 22, holder.get());
    cook().showBubble(bubble(Main::LANG));
}

}  // namespace game::cook
