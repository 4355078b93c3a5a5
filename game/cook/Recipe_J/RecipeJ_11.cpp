/*
 * Stacks three pictures in the mixing bowl and sets up the two actions that bring the upper ones
 * in. The syrup pour fades in the syrup, then the stir drives the mixture picture above it, in the
 * order given by _actArr.
 */
#include "game/cook/Recipe_J/RecipeJ_11.h"

#include "game/cook/CookObj.h"
#include "game/cook/Recipe_J/CakeParts.h"
#include "game/cook/kit/KitParts.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

RecipeJ_11::RecipeJ_11(CookObj& cookObj)
    : MixingBowlStep(cookObj, "J_11", {.contentsAt = {240, 540}}) {}

void RecipeJ_11::drawLayers() {
    // Made from the bottom up: the mixture comes last so that it can cover the syrup, which stays
    // in place.
    icecream = layer(shopAtlas(), "bowlIcecreamMix0000");
    icecream->setVisible(true);
    syrup = layer(shopAtlas(), "bowlSyrup0000", 48, 0);
    syrupMix = layer(shopAtlas(), "bowlSyrupMix0000");
}

void RecipeJ_11::drawTools() {
    cook().showBubble(CakeParts::say("아이스크림을\n만들자.", "Let's make\n ice cream.",
                                     "アイスクリームを作ろう."));
    syrupAct = pour("syrup", kit::KitParts::kettle(0, custom::ColorConst::PINK), {350, 400},
                    syrup.get(), Growth::Alpha);
    // The mixture's share is the ticks before this one: 199/200 on the last.
    mixAct = stir("syrupMix", "whisk0000", {40, 160}, {350, 450}, TOTAL_BAR,
                  kit::StirAction::Form::Directional, {240, 520}, syrupMix.get());
    _actArr = {"syrup", "syrupMix"};
}

}  // namespace game::cook
