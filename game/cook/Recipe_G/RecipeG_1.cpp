/*
 * Runs the rice washing bowl as three actions in the order of _actArr: rice, water, then a
 * directional stir. drawLayers makes the pictures and drawTools hands them to the actions, so the
 * layers have to exist before the tools are set up.
 */
#include "game/cook/Recipe_G/RecipeG_1.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"

namespace game::cook {

RecipeG_1::RecipeG_1(CookObj& cookObj)
    : MixingBowlStep(cookObj, "G_1", {.contentsAt = {240, 545}}) {}

void RecipeG_1::drawLayers() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    rice = layer(atlas, "bowlRice0000");
    water = layer(atlas, "bowlWater0000", 0, -25);
    riceWash = layer(atlas, "bowlWater0000", 0, -25);
}

void RecipeG_1::drawTools() {
    riceAct = pour("rice", kit::KitParts::liquid(LiquidObj::RAWRICE), {350, 400}, rice.get());
    waterAct = pour("water", kit::KitParts::liquid(LiquidObj::WATER), {350, 350}, water.get(),
                    Growth::Alpha);
    washAct = stir("riceWash", "paddle0000", {40, 160}, {350, 450}, TOTAL_BAR,
                   kit::StirAction::Form::Directional, {240, 520});
    // Only the rice turns; the cloudy water comes in over it.
    washAct->contents = rice.get();
    // The alpha follows the tick: before = 0 gives 1/200, before = 99 gives 0.5 and before = 199
    // gives 1.
    washAct->onTick = [this](int before, int) {
        if (show(*riceWash)) riceWash->setAlpha(0);
        riceWash->setAlpha(static_cast<float>(before + 1) / TOTAL_BAR);
    };
    _actArr = {"rice", "water", "riceWash"};
}

}  // namespace game::cook
