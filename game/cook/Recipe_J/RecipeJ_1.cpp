/*
 * Supplies the layers, tools and action order of two bowls, a batter and an ice-cream base, chosen
 * by comparing the menu with ICECREAM_MENU. drawLayers creates the layers of both, and drawTools
 * ties the tools to them by pointer, so the layers must exist first. Tools for both are registered
 * too, but only those named in _actArr get their turn.
 */
#include "game/cook/Recipe_J/RecipeJ_1.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"

namespace game::cook {

RecipeJ_1::RecipeJ_1(CookObj& cookObj)
    : MixingBowlStep(cookObj, "J_1", {.contentsAt = {240, 540}, .raiseOnShow = true}) {}

std::string RecipeJ_1::bubble(int menu, const std::string& lang) {
    bool ice = menu == ICECREAM_MENU;
    if (lang == "ko") return ice ? "아이스크림을\n만들자." : "반죽을\n해보자.";
    if (lang == "ja") return ice ? "アイスクリームを作ろう." : "生地を作ってみよう.";
    return ice ? "Let's make\n ice cream." : "Let's make\n a dough.";
}

// vSugar and vSugar2 show the same frame at different offsets, one for each recipe. The ice-cream
// mix is created last, so it covers its ingredients as it turns opaque.
void RecipeJ_1::drawLayers() {
    auto atlas = shopAtlas();
    vPowder = layer(atlas, "bowlPowder0000");
    vMilk = layer(atlas, "bowlMilk0000", -15, 20);
    vSugar = layer(atlas, "bowlSugar0000", 0, 10);
    vBaking = layer(atlas, "bowlBaking0000", 0, -30);
    vButter = layer(atlas, "bowlButter0000", 32, -8);
    vPowderMix = layer(atlas, "bowlPowderMix0000");
    vMilk2 = layer(atlas, "bowlMilk20000");
    vCream = layer(atlas, "bowlCream0000", 40, 0);
    vSugar2 = layer(atlas, "bowlSugar0000", 30, 15);
    vEgg[0] = layer(atlas, "bowlEgg00000", 15, 20);
    vEgg[1] = layer(atlas, "bowlEgg10000", 18, -40);
    vIcecreamMix = layer(atlas, "bowlIcecreamMix0000");
}

void RecipeJ_1::drawTools() {
    const bool ice = cook().mMat() == ICECREAM_MENU;
    _eggTotal = ice ? 2 : 1;
    cook().showBubble(bubble(cook().mMat(), Main::LANG));

    // One jug serves both milks and one shaker both sugars.
    auto milk = kit::KitParts::liquid(LiquidObj::MILK);
    auto sugar = kit::KitParts::shaker(PowderSObj::SUGAR);
    pour("powder", kit::KitParts::powder("wheat"), {350, 370}, vPowder.get());
    pour("milk", milk, {350, 420}, vMilk.get(), Growth::Alpha);
    pour("milk2", milk, {350, 420}, vMilk2.get(), Growth::Alpha);
    pour("cream", kit::KitParts::liquid(LiquidObj::CREAM), {350, 400}, vCream.get(), Growth::Alpha);
    sprinkle("sugar", sugar, {410, 370}, vSugar.get());
    sprinkle("sugar2", sugar, {410, 370}, vSugar2.get());
    sprinkle("baking", kit::KitParts::shaker(PowderSObj::BAKING), {410, 370}, vBaking.get());
    // Butter doesn't grow with an amount like the poured layers: its picture appears at the tool's
    // first contact.
    auto butter = add<kit::PropToolAction>("butter");
    butter->maker = kit::KitParts::butter();
    butter->place = {345, 465};
    butter->onFirst = [this] { show(*vButter); };
    eggAct = egg("egg", kit::KitParts::egg(), _eggTotal, {vEgg[0].get(), vEgg[1].get()});

    auto* mixed = ice ? vIcecreamMix.get() : vPowderMix.get();
    mix = stir(ice ? "icecreamMix" : "powderMix", "whisk0000", {40, 160}, {350, 450}, TOTAL_BAR,
               kit::StirAction::Form::Directional, {240, 520});
    // The mix shows at the ticks counted before (199/200 at the last); the flour under it
    // fades a 200th a tick and is gone at the last.
    mix->onTick = [this, mixed, ice](int before, int) {
        show(*mixed);
        mixed->setAlpha(static_cast<float>(before) / TOTAL_BAR);
        if (!ice) vPowder->setAlpha(1.f - static_cast<float>(before + 1) / TOTAL_BAR);
    };
    // These names must match the ones the tools were registered under, including the stir's, which
    // depends on the same flag.
    if (ice)
        _actArr = {"milk2", "cream", "sugar2", "egg", "icecreamMix"};
    else
        _actArr = {"powder", "milk", "sugar", "baking", "butter", "egg", "powderMix"};
}

}  // namespace game::cook
