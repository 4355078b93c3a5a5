/*
 * Builds the bowl's layers and one act for each ingredient, then lets the card menu decide their
 * order. The act list starts with the menu alone; each pick replaces it with the ingredient's act
 * followed by the menu again, or by the whisk after the sixth card. The ingredients' acts reveal
 * their own layers as they run, and the whisk fades the mixture in over them all.
 */
#include "game/cook/Recipe_C/RecipeC_1.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace props = engine::display::props;
using engine::core::Juggler;

// The names must equal those given to the acts in drawTools, since a picked card reaches its tool
// only through this name.
const std::array<std::string, RecipeC_1::CARDS>& RecipeC_1::cardActs() {
    static const std::array<std::string, CARDS> a{"powder", "milk",   "sugar",
                                                  "baking", "butter", "egg"};
    return a;
}

RecipeC_1::RecipeC_1(CookObj& cookObj)
    : MixingBowlStep(cookObj, "C_1", {.contentsAt = {240, 545}, .raiseOnShow = true}) {}

void RecipeC_1::drawLayers() {
    auto atlas = shopAtlas();
    vPowder = layer(atlas, "bowlPowder0000");
    vMilk = layer(atlas, "bowlMilk0000");
    vSugar = layer(atlas, "bowlSugar0000", 0, 20);
    vBaking = layer(atlas, "bowlBaking0000", 0, -20);
    vButter = layer(atlas, "bowlButter0000", 30, 0);
    vEgg = layer(atlas, "bowlEgg0000");
    vMixture = layer(atlas, "bowlMixture0000");
}

void RecipeC_1::drawTools() {
    // Counts the picks of this drawing; left over from an earlier one, it would bring on the whisk
    // too soon.
    _idx = 0;
    // Flour grows with the pour as it comes, milk shows by its alpha, the shakers' heaps
    // grow over 0.3 s.
    auto flour = pour("powder", kit::KitParts::powder("wheat"), {350, 380}, nullptr);
    flour->onValue = [this](double v) {
        show(*vPowder);
        vPowder->setScale(static_cast<float>(v));
    };
    pour("milk", kit::KitParts::liquid(LiquidObj::MILK), {340, 420}, vMilk.get(), Growth::Alpha);
    for (auto [name, kind, l] : {std::tuple{"sugar", PowderSObj::SUGAR, vSugar.get()},
                                 std::tuple{"baking", PowderSObj::BAKING, vBaking.get()}}) {
        auto s = sprinkle(name, kit::KitParts::shaker(kind), {380, 410}, nullptr);
        s->onValue = [this, l](double v) {
            // The scale goes to 0 only when show answers true, so the heap grows from nothing once
            // and later values carry on from the size reached.
            if (show(*l)) l->setScale(0);
            // Values can come faster than 0.3 s; the running tween is dropped so that two do not
            // pull at the same scale.
            Juggler::main().removeTweens(l);
            engine::display::tween(Juggler::main(), *l, 0.3)
                .to(props::scale(*l), static_cast<float>(v));
        };
    }
    auto butter = add<kit::PropToolAction>("butter");
    butter->maker = kit::KitParts::butter();
    butter->place = {340, 460};
    butter->onFirst = [this] { show(*vButter); };
    egg("egg", kit::KitParts::egg(), 1, {vEgg.get()});

    mix = stir("mix", "whisk0000", {40, 160}, {350, 380}, SPIN_TOTAL,
               kit::StirAction::Form::Directional, {240, 520});
    // The mixture comes to the top at the first tick and is whole at the last.
    mix->onTick = [this](int before, int) {
        if (show(*vMixture)) vMixture->setAlpha(0);
        // The count before the tick starts at 0, so the first tick gives 1/200 = 0.005 and the
        // last, with 199 before it, gives exactly 1.
        vMixture->setAlpha(static_cast<float>(before + 1) / SPIN_TOTAL);
    };

    auto o = kit::CardMenu::sixCards(false);
    menu = add<kit::MenuPickAction>("menu");
    menu->maker = kit::CardMenu::maker(shopAtlas()->getFrames("mtPic"), o);
    menu->picks = CARDS;
    menu->reenter = true;
    menu->picksPerShow = 1;
    menu->onPick = [this](int card) {
        // Leaves before the count goes up, so a card outside 0 to 5 does not use up one of the six
        // picks.
        if (card < 0 || card >= CARDS) return;
        ++_idx;
        // The count is already raised here: after the fifth pick 5 < 6 brings the menu back, after
        // the sixth the list ends in mix.
        _actArr = {cardActs()[static_cast<size_t>(card)], _idx < CARDS ? "menu" : "mix"};
        sfx(manager::SOUND_CLICK);
    };
    setFirstActDelay(0.3);
    _actArr = {"menu"};
}

}  // namespace game::cook
