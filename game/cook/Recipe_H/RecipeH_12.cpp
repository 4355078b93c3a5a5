/*
 * Fills the salad bowl with three dragged vegetables and then mayonnaise. A single drag action
 * serves all three vegetables: startAct gives it the next item and the matching layer each time
 * its name comes up, with _idx as the counter.
 */
#include "game/cook/Recipe_H/RecipeH_12.h"

#include <algorithm>

#include "game/cook/CookObj.h"
#include "game/cook/Recipe_H/CutletParts.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

RecipeH_12::RecipeH_12(CookObj& cookObj)
    : MixingBowlStep(cookObj, "H_12", CutletParts::saladBowl()) {}

void RecipeH_12::drawLayers() {
    auto atlas = shopAtlas();
    lettuce = layer(atlas, "bowlLettuce0000");
    cucumber = layer(atlas, "bowlCucumber0000");
    tomato = layer(atlas, "bowlTomato0000");
    mayo = layer(atlas, "bowlMayo0000");
}

void RecipeH_12::drawTools() {
    // Gives bowlMatA11, bowlMatA12 and bowlMatA13, in the order lettuce, cucumber, tomato that
    // startAct relies on.
    for (int i = 0; i < ITEMS; ++i)
        vMat[static_cast<size_t>(i)] =
            CutletParts::itemClip(*this, "bowlMatA" + std::to_string(11 + i));
    // One drag-in for the three items: each "addMat" takes the next.
    addMat = dragIn("addMat", vMat[0], {400, 380}, nullptr);
    _idx = 0;
    pour("mayo", kit::KitParts::sauce(SauceObj::TYPE_TUBE, "mayo", custom::ColorConst::WHITE),
         {350, 400}, mayo.get(), Growth::Alpha);
    // addMat stands here once per item, so it has to appear ITEMS times.
    _actArr = {"addMat", "addMat", "addMat", "mayo"};
}

void RecipeH_12::startAct(const std::string& name) {
    if (name == "addMat") {
        // The index stops at the last item, so an extra addMat would offer the tomato again and
        // not read past the array.
        const size_t i = std::min<size_t>(_idx++, ITEMS - 1);
        auto* l = std::array<engine::display::DisplayObject*, ITEMS>{lettuce.get(), cucumber.get(),
                                                                     tomato.get()}[i];
        addMat->item = vMat[i];
        addMat->onHit = [this, l] {
            show(*l);
            dropIn(*l, 50, 0.2);
        };
    }
    // Comes last, so the drag begins with its new item and callback already in place.
    MixingBowlStep::startAct(name);
}

}  // namespace game::cook
