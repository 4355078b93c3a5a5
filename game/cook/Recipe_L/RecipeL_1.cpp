/*
 * Fills a mixing bowl layer by layer and then blends the result into dough. drawLayers() makes the
 * pictures, and drawTools() hands raw pointers to them to the actions, so the layers must be made
 * first. The names in _actArr set the order of play.
 */
#include "game/cook/Recipe_L/RecipeL_1.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/material/PowderSObj.h"

namespace game::cook {

RecipeL_1::RecipeL_1(CookObj& cookObj)
    : MixingBowlStep(cookObj, "L_1", {.contentsAt = {240, 540}}) {}

// Any code other than "ko" or "ja", an empty one included, gets the English text.
std::string RecipeL_1::bubble(const std::string& lang) {
    if (lang == "ko") return "반죽을\n만들자!";
    if (lang == "ja") return "生地を作ろう.";
    return "Let's make\n a dough.";
}

void RecipeL_1::drawLayers() {
    auto atlas = shopAtlas();
    wheat = layer(atlas, "bowlWheat0000");
    sugar = layer(atlas, "bowlSugar0000");
    salt = layer(atlas, "bowlSalt0000", 0, -50);
    butter = layer(atlas, "bowlButter0000", 32, -8);
    vEgg[0] = layer(atlas, "bowlEgg00000", 15, 20);
    wheatMix = layer(atlas, "bowlWheatMix0000");
}

void RecipeL_1::drawTools() {
    cook().showBubble(bubble(Main::LANG));
    pour("wheat", kit::KitParts::powder("wheat"), {360, 360}, wheat.get());
    sprinkle("sugar", kit::KitParts::shaker(PowderSObj::SUGAR), {350, 400}, sugar.get());
    sprinkle("salt", kit::KitParts::shaker(PowderSObj::SALT), {350, 400}, salt.get());
    // The butter action is given no layer, unlike the pours and shakers around it, so its layer is
    // shown by hand at the first use.
    auto b = add<kit::PropToolAction>("butter");
    b->maker = kit::KitParts::butter();
    b->place = {358, 467};
    b->onFirst = [this] { show(*butter); };
    egg("egg", kit::KitParts::egg(), 1, {vEgg[0].get()});
    // The dough shows the ticks before each (199/200 at the last), the flour under it the rest.
    mix = stir("wheatMix", "paddle0000", {40, 160}, {350, 450}, TOTAL_BAR,
               kit::StirAction::Form::Directional, {240, 520}, wheatMix.get(), wheat.get());
    // Each name must match one given to an action above.
    _actArr = {"wheat", "sugar", "salt", "butter", "egg", "wheatMix"};
}

}  // namespace game::cook
