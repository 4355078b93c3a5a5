/*
 * Builds the bowl pictures and the queue of acts for the current menu, then feeds the items in one
 * by one. drawTools turns the menu into item numbers and queues one "addMat" for each, then "mayo"
 * and the stir; startAct takes the next number from _matArr as each "addMat" begins. The item
 * number is the common index of items(), inBowl and vMat, so the three must keep the same order.
 */
#include "game/cook/Recipe_H/RecipeH_8.h"

#include <algorithm>

#include "game/cook/CookObj.h"
#include "game/cook/Recipe_H/CutletParts.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

const std::array<RecipeH_8::Item, RecipeH_8::ITEMS>& RecipeH_8::items() {
    static const std::array<Item, ITEMS> t{{
        {"bowlMat4", "bowlCorn0000", 0, 5, 2},
        {"bowlMat5", "bowlOnion0000", 15, -50, 2},
        {"bowlMat6", "bowlPaprika00000", -35, -30, 2},
        {"bowlMat7", "bowlPaprika10000", 30, 30, 2},
        {"bowlMat8", "bowlOnionB0000", 0, 0, 3},
        {"bowlMat9", "bowlCucumberChop0000", 0, 0, 3},
        {"bowlMatA10", "bowlEggG0000", 0, 0, 3},
    }};
    return t;
}

std::vector<int> RecipeH_8::matArr(int menu) {
    if (menu == 3) return {4, 5, 6};
    return {0, 1, 2, 3};
}

RecipeH_8::RecipeH_8(CookObj& cookObj) : MixingBowlStep(cookObj, "H_8", CutletParts::saladBowl()) {}

void RecipeH_8::drawLayers() {
    auto atlas = shopAtlas();
    for (int i = 0; i < ITEMS; ++i) {
        const auto& it = items()[static_cast<size_t>(i)];
        inBowl[static_cast<size_t>(i)] = layer(atlas, it.inBowl, it.x, it.y);
    }
    mayo = layer(atlas, "bowlMayo0000");
    cornMix = layer(atlas, "bowlCornMix0000");
    onionMix = layer(atlas, "bowlOnionMix0000");
}

void RecipeH_8::drawTools() {
    auto atlas = shopAtlas();
    // Folds every menu but 3 into 2, so the item list, the stir's name and the mixed picture
    // agree.
    const int menu = cook().mMat() == 3 ? 3 : 2;
    _matArr = matArr(menu);
    _actArr.clear();
    for (int i : _matArr) {
        vMat[static_cast<size_t>(i)] =
            CutletParts::itemClip(*this, items()[static_cast<size_t>(i)].clip);
        _actArr.push_back("addMat");
    }
    // One drag-in for every item: each "addMat" takes the next of the drag list.
    addMat = dragIn("addMat", vMat[static_cast<size_t>(_matArr.front())], {400, 380}, nullptr);
    pour("mayo", kit::KitParts::sauce(SauceObj::TYPE_TUBE, "mayo", custom::ColorConst::WHITE),
         {350, 400}, mayo.get(), Growth::Alpha);
    _actArr.push_back("mayo");

    const bool onion = menu == 3;
    const std::string name = onion ? "onionMix" : "cornMix";
    mix = stir(name, "paddle0000", {40, 160}, {350, 450}, TOTAL_BAR,
               kit::StirAction::Form::Directional, {240, 520});
    auto* mixed = (onion ? onionMix : cornMix).get();
    // Fades the mix in with the stir: k = 50 gives 50 / 200 = 0.25. For the corn mix nothing else
    // changes, so its pieces keep their alpha.
    mix->onTick = [this, mixed, onion](int k, int) {
        show(*mixed);
        mixed->setAlpha(static_cast<float>(k) / TOTAL_BAR);
        if (!onion) return;
        // The onion mix takes the pieces and the mayonnaise into itself.
        for (auto* l : {inBowl[4].get(), inBowl[5].get(), inBowl[6].get(), mayo.get()}) {
            // At 0.01 a tick a layer at alpha 1 is gone after about 100 ticks, half the stir.
            // Float subtraction may leave a tiny rest or fall below zero, and the test turns both
            // into 0.
            const float a = l->alpha() - 0.01f;
            l->setAlpha(a < 1e-4f ? 0.f : a);
        }
    };
    _actArr.push_back(name);
}

void RecipeH_8::startAct(const std::string& name) {
    if (name == "addMat" && !_matArr.empty()) {
        const auto i = static_cast<size_t>(_matArr.front());
        // The number leaves the list before the base starts the act, so the next "addMat" finds
        // the following item.
        _matArr.erase(_matArr.begin());
        auto* l = inBowl[i].get();
        addMat->item = vMat[i];
        addMat->onHit = [this, l] {
            show(*l);
            dropIn(*l, 50, 0.2);
        };
    }
    MixingBowlStep::startAct(name);
}

}  // namespace game::cook
