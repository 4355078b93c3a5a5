/*
 * Builds a filling in a mixing bowl with two rounds of stirring, the second after the cinnamon and
 * walnuts are added. The layers from drawLayers() are revealed by the actions made in drawTools(),
 * and _actArr puts those in order. Both rounds go through bowlStir() and share one paddle, so the
 * first stir has to be created before the second.
 */
#include "game/cook/Recipe_L/RecipeL_11.h"

#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"

namespace game::cook {

using kit::KitParts;

namespace {
// Changes only where the contents stand; the other fields of the look keep their defaults.
kit::MixingBowlStep::Look bowl() {
    kit::MixingBowlStep::Look l;
    l.contentsAt = {240, 545};
    return l;
}
}  // namespace

RecipeL_11::RecipeL_11(CookObj& cookObj) : MixingBowlStep(cookObj, "L_11", bowl()) {}

void RecipeL_11::drawLayers() {
    auto atlas = shopAtlas();
    bSugar = layer(atlas, "bowlBSugar0000");
    sugar = layer(atlas, "bowlSugar0000");
    butter = layer(atlas, "bowlButter0000", 45, -10);
    eggLayer = layer(atlas, "bowlEgg00000", 15, 20);
    syrup = layer(atlas, "bowlSyrup0000");
    dough = layer(atlas, "bowlDough0000");
    cinnamon = layer(atlas, "bowlCinnamon0000");
    walnut = layer(atlas, "bowlWalnut0000");
    walnutMix = layer(atlas, "bowlWalnutMix0000");
}

void RecipeL_11::drawTools() {
    sprinkle("bSugar", KitParts::shaker(PowderSObj::BSUGAR), {350, 400}, bSugar.get());
    sprinkle("sugar", KitParts::shaker(PowderSObj::SUGAR), {350, 400}, sugar.get());
    auto b = add<kit::PropToolAction>("butter");
    b->maker = KitParts::butter();
    b->place = {358, 467};
    b->onFirst = [this] { show(*butter); };
    egg("egg", KitParts::egg(), 1, {eggLayer.get()});
    auto s = add<kit::PourAction>("syrup");
    s->maker = KitParts::liquid(LiquidObj::STARCHSYRUP, "starchSyrup");
    s->place = {340, 430};
    // Runs for each new value of the pour, so the syrup is shown and its alpha follows: 0.25
    // poured means a quarter opaque.
    s->onValue = [this](double v) {
        show(*syrup);
        syrup->setAlpha(static_cast<float>(v));
    };
    sugarMix = bowlStir("sugarMix", dough.get());
    sprinkle("cinnamon", KitParts::shaker(PowderSObj::CINNAMON), {360, 360}, cinnamon.get());

    walnutItem = clip(shopAtlas(), "bowlMat0");
    addMat = add<kit::DragInAction>("addMat");
    addMat->item = walnutItem;
    addMat->from = {400, 380};
    addMat->touchDelay = 0.5;
    addMat->target = bowlB.get();
    addMat->hintFromItem = true;
    // The dragged walnuts and the walnuts in the bowl are two pictures: a hit shows the bowl's
    // layer and lets that one drop in.
    addMat->onHit = [this] {
        show(*walnut);
        dropIn(*walnut, 100, 0.3);
    };
    walnutStir = bowlStir("walnutMix", walnutMix.get());
    // One paddle stirs both times.
    removeChild(walnutStir->tool.get());
    // bowlStir() has just made a second paddle. It is taken off the display before this line,
    // because the assignment gives up the action's pointer to it and the unused paddle would be
    // left standing in the scene.
    walnutStir->tool = sugarMix->tool;

    _actArr = {"bSugar",   "sugar",    "butter", "egg",      "syrup",
               "sugarMix", "cinnamon", "addMat", "walnutMix"};
}

// Holds the settings common to both rounds, so a change here affects both. It also takes the
// onDone slot: a caller that assigns onDone on the returned action loses the straightening of the
// contents.
std::shared_ptr<kit::StirAction> RecipeL_11::bowlStir(const std::string& name,
                                                      engine::display::DisplayObject* mixed) {
    auto a = stir(name, "paddle0000", {40, 160}, {350, 450}, TOTAL_BAR,
                  kit::StirAction::Form::Directional, {240, 520}, mixed);
    // The contents stand straight again when each stir ends.
    a->onDone = [this] { contents->setRotation(0); };
    return a;
}

}  // namespace game::cook
