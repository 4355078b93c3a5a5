/*
 * Draws the contents of a mixing bowl and sets up two actions on it: three eggs cracked in, then a
 * stir that fades the beaten egg in. drawLayers must run before drawTools, because the egg action
 * takes raw pointers to the egg images made there; the shared pointers in vEgg keep those images
 * alive.
 */
#include "game/cook/Recipe_A/RecipeA_2.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"

namespace game::cook {

RecipeA_2::RecipeA_2(CookObj& cookObj) : RecipeA_2(cookObj, "A_2") {}

RecipeA_2::RecipeA_2(CookObj& cookObj, std::string name)
    : MixingBowlStep(cookObj, std::move(name), {.contentsAt = {240, 545}}) {}

void RecipeA_2::drawLayers() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    const engine::Point at[EGG_TOTAL] = {{15, 10}, {-55, -15}, {18, -50}};
    // The index goes before the frame number, so n = 1 asks for "bowlEgg10000".
    for (int n = 0; n < EGG_TOTAL; ++n)
        vEgg[n] = layer(atlas, "bowlEgg" + std::to_string(n) + "0000", at[n].x, at[n].y);
    eggMix = layer(atlas, "bowlEggMix0000");
}

void RecipeA_2::drawTools() {
    cook().showBubble(Main::LANG == "ko"   ? "계란을\n풀자."
                      : Main::LANG == "ja" ? "卵を混ぜる."
                                           : "Let's whip eggs.");
    // The call needs its class name because the member egg hides the base method of the same name.
    egg = MixingBowlStep::egg("egg", kit::KitParts::egg(), EGG_TOTAL,
                              {vEgg[0].get(), vEgg[1].get(), vEgg[2].get()});
    eggMixAct = stir("eggMix", "whisk0000", {40, 160}, {350, 450}, SPIN_TOTAL,
                     kit::StirAction::Form::Directional, {240, 520});
    // The beaten egg is whole at the last tick.
    eggMixAct->onTick = [this](int before, int) {
        eggMix->setVisible(true);
        // With before = 0 the alpha is 1/200 = 0.005, with before = 199 it is 1. The cast keeps
        // the division from being done in integers.
        eggMix->setAlpha(static_cast<float>(before + 1) / SPIN_TOTAL);
    };
    _actArr = {"egg", "eggMix"};
}

}  // namespace game::cook
