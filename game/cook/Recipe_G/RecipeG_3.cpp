/*
 * Seasons the cooked rice in a bowl and mixes it. The salt, sugar and mixed rice pictures are each
 * tied to one action, while the vinegar and the lemon change no layer. As in the washing step,
 * drawTools uses the pictures made by drawLayers and so has to come after it.
 */
#include "game/cook/Recipe_G/RecipeG_3.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

RecipeG_3::RecipeG_3(CookObj& cookObj)
    : MixingBowlStep(cookObj, "G_3",
                     {.back = {"bowlB0001", {240, 500}},
                      .front = {"bowlF0001", {240, 582}},
                      .contentsAt = {240, 545}}) {}

void RecipeG_3::drawLayers() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    rice = layer(atlas, "bowlBoiledRice0000");
    // The rice is already in the bowl when the step opens, so no action has to bring it in.
    rice->setVisible(true);
    salt = layer(atlas, "bowlSalt0000", 10, -50);
    // Salt and sugar share one picture; only the offsets, (10, -50) and (-30, -20), make them two
    // piles.
    sugar = layer(atlas, "bowlSalt0000", -30, -20);
    // The same picture as the plain rice, faded in by the stir, so the piles vanish beneath it
    // without being hidden themselves.
    riceMix = layer(atlas, "bowlBoiledRice0000");
}

void RecipeG_3::drawTools() {
    // The vinegar soaks in unseen: only its end moves the step on.
    vinegarAct =
        sprinkle("vinegar",
                 kit::KitParts::sauce(SauceObj::TYPE_VINEGAR, "vinegar", custom::ColorConst::WHITE),
                 {350, 400});
    saltAct = sprinkle("salt", kit::KitParts::shaker(PowderSObj::SALT), {350, 400}, salt.get());
    sugarAct = sprinkle("sugar", kit::KitParts::shaker(PowderSObj::SUGAR), {350, 400}, sugar.get());
    lemonAct = add<kit::PropToolAction>("lemon");
    lemonAct->maker = kit::KitParts::lemon();
    lemonAct->place = {300, 380};
    mixAct = stir("riceMix", "paddle0000", {40, 160}, {350, 450}, TOTAL_BAR,
                  kit::StirAction::Form::Directional, {240, 520});
    // With a total of 200, before = 49 gives alpha 0.25 and before = 199 gives 1.
    mixAct->onTick = [this](int before, int) {
        if (show(*riceMix)) riceMix->setAlpha(0);
        riceMix->setAlpha(static_cast<float>(before + 1) / TOTAL_BAR);
    };
    _actArr = {"vinegar", "salt", "sugar", "lemon", "riceMix"};
}

}  // namespace game::cook
