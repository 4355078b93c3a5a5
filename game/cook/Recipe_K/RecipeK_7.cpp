/*
 * Sets up one wok step as layered pictures plus a chain of named tool actions that act on them.
 * drawContents() makes the layers and the meat pieces, and drawTools() then attaches callbacks
 * that drop, show, scale or fade them. The layers have to exist first, because drawTools() takes
 * raw pointers to them and dereferences oil at once. The order of play comes from the names in
 * actionList(), which end up in _actArr. The sauce picture is state shared by both stirs and the
 * starch pour between them.
 */
#include "game/cook/Recipe_K/RecipeK_7.h"

#include <algorithm>
#include <array>

#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

// The five addMat entries answer the five offers made in drawTools(): the one before roastMat is
// the meat, the four after it the vegetables. Adding or moving an ingredient means changing both
// places together.
std::vector<std::string> RecipeK_7::actionList() {
    return {"fire",   "oil",    "addMat",     "roastMat", "addMat",
            "addMat", "addMat", "addMat",     "chunjang", "sugar",
            "oyster", "water",  "jjajangMix", "starch",   "jjajangMix2"};
}

// Where the meat pieces go in: packed in rows 24 apart, 26 apart within a row, inside the wok's
// walls. The physics world moves each by up to 5 units on either axis, so no two pieces (and
// no piece and a wall) start inside one another, which the solver would have to push apart.
const std::array<engine::Point, RecipeK_7::PIECES> RecipeK_7::MEAT_PLACES = {{
    {234, 454}, {169, 478}, {195, 478}, {221, 478}, {247, 478}, {273, 478}, {299, 478},
    {182, 502}, {208, 502}, {234, 502}, {260, 502}, {286, 502}, {312, 502}, {169, 526},
    {195, 526}, {221, 526}, {247, 526}, {273, 526}, {299, 526}, {234, 550},
}};

RecipeK_7::RecipeK_7(CookObj& cookObj) : ChineseWok(cookObj, "K_7", "boilPotY", {240, 505}, true) {}

void RecipeK_7::drawContents() {
    oil = panLayer("panOil0000", 240, 505);
    // Emptied first, so that the list holds exactly PIECES entries, one for each place in
    // MEAT_PLACES, even if the contents are drawn again.
    meat.clear();
    for (int k = 0; k < PIECES; ++k) meat.push_back(roastPiece("panFMat0"));
    beginUpper();
    carrot = panLayer("panCarrot0000", 240, 505);
    potato = panLayer("panPotato0000", 240, 505);
    mushroom = panLayer("panMushroom0000", 240, 505);
    garlic = panLayer("panGarlic0000", 240, 505);
    chunjang = panLayer("panChunjang0000", 240, 505);
    sugar = panLayer("panSugar0000", 240, 480);
    oyster = panLayer("panOyster0000", 230, 515);
    water = panLayer("panWater20000", 241, 496);
    sauce = panChange("panJjajang", 240, 495);
}

void RecipeK_7::drawTools() {
    auto atlas = shopAtlas();
    // The picture number is one above the index: i = 0 offers panMat1, the meat, and i = 2 offers
    // panMat3, which drops the potato layer. The meat needs its own branch because it becomes many
    // loose pieces, not one layer.
    for (int i = 0; i < 5; ++i) {
        std::function<void()> hit;
        if (i == 0) {
            hit = [this] {
                // Each piece is handed over in a list of its own, with its own starting place.
                // With 20 pieces and 20 places the remainder is simply k; it keeps the index in
                // range should the list ever be longer than the table.
                for (size_t k = 0; k < meat.size(); ++k)
                    addRoast({meat[k]}, 2, 10, 10, 16, true, MEAT_PLACES[k % MEAT_PLACES.size()]);
                cook().playSound(manager::SOUND_POT_OIL1, 999);
            };
        } else {
            // The pointer is captured by value and stays valid only while the member it came from
            // holds the layer, so these members must not be reassigned while the offers are in
            // use.
            auto* l = (i == 1 ? carrot : i == 2 ? potato : i == 3 ? mushroom : garlic).get();
            hit = [this, l, i] {
                dropLayer(*l);
                // The carrot, first of the four vegetables, hides the boil picture; the other
                // three leave it as it is. The test allows for no boil having been made.
                if (i == 1 && boil) boil->setVisible(false);
            };
        }
        offer(atlas->getFrames("panMat" + std::to_string(i + 1)), hit);
    }

    wokOil(*oil);

    roastMat = roast("roastMat", "ladle0000", {40, 160}, {270, 490}, TOTAL_BAR);

    auto c = pour("chunjang",
                  wokBowl(custom::ColorConst::BROWN, LiquidBowlObj::C_CHUNJANG, "chunjang",
                          manager::SOUND_DOUGH_MIX_HIGH),
                  {350, 400}, nullptr);
    c->onValue = [this](double r) { showAt(*chunjang, r); };

    auto s = sprinkle("sugar", kit::KitParts::shaker(PowderSObj::SUGAR), {380, 450});
    s->onValue = [this](double r) { growTo(*sugar, r); };

    auto oys = pour("oyster", kit::KitParts::liquid(LiquidObj::OYSTER), {340, 400}, nullptr);
    oys->onValue = [this](double r) { showAt(*oyster, r); };

    auto w = pour("water", kit::KitParts::liquid(LiquidObj::WATER), {335, 370}, nullptr);
    // The water grows with the pour: a value of 0.5 draws it at half size, 1 at full size.
    w->onValue = [this](double r) {
        water->setVisible(true);
        water->setScale(static_cast<float>(r));
    };
    w->onDone = [this] { boilAfterWater(); };

    mix = wokStir("jjajangMix", "ladle0000", {40, 160}, kit::StirAction::Form::Directional,
                  {240, 500});
    // The first argument counts the moves already made. At 0 the alpha becomes 1/50, at 49 it
    // reaches 50/50, and from 50 on each move calls replace() instead. A tick that finds the sauce
    // hidden initialises it before either happens.
    mix->onTick = [this](int before, int) {
        if (!sauce->visible()) {
            sauce->init();
            sauce->setAlpha(0);
        }
        // The sauce comes in by 0.02 a move until opaque, then turns from its first look to
        // its second.
        if (before < FADE_IN_MOVES)
            sauce->setAlpha(std::min(1.f, static_cast<float>(before + 1) / FADE_IN_MOVES));
        else
            sauce->replace(0.02);
    };

    auto st = pour("starch",
                   wokBowl(custom::ColorConst::IVORY, LiquidBowlObj::C_STARCH, "starch",
                           manager::SOUND_WATER_POUR),
                   {380, 400}, nullptr);
    // The sauce is set up again with (1, 2) when the starch is in, ahead of jjajangMix2, so that
    // the second stir's replace() calls start from this pair and not from where the first stir
    // ended.
    st->onDone = [this] { sauce->init(1, 2); };

    mix2 = wokStir("jjajangMix2", "ladle0000", {40, 160}, kit::StirAction::Form::Directional,
                   {240, 500});
    // Half the step of the first stir, so the same amount of change takes twice as many moves.
    mix2->onTick = [this](int, int) { sauce->replace(0.01); };

    auto list = actionList();
    _actArr.assign(list.begin(), list.end());
}

void RecipeK_7::destroy() {
    // The sauce goes before the base class tears down the rest. It is null if drawContents() has
    // not run.
    if (sauce) sauce->destroy();
    ChineseWok::destroy();
}

}  // namespace game::cook
