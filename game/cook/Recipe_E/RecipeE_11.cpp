/*
 * Sets up a bowl in two passes: drawLayers places the pictures of what ends up in the bowl, and
 * drawTools builds the drags, the squeeze and the stir that work on them. The second pass takes
 * raw pointers to the first one's pictures, so the layers must exist before the tools. The names
 * in _actArr are those the actions are registered under, and their order there is the order of
 * play.
 */
#include "game/cook/Recipe_E/RecipeE_11.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

RecipeE_11::RecipeE_11(CookObj& cookObj)
    : MixingBowlStep(cookObj, "E_11", {.contentsAt = {240, 545}}) {}

void RecipeE_11::drawLayers() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    corn = layer(atlas, "bowlCorn0000");
    onion = layer(atlas, "bowlMat10000", 20, -60);
    gPaprika = layer(atlas, "bowlMat20000", -40, -30);
    rPaprika = layer(atlas, "bowlMat30000", 20, 30);
    mayo = layer(atlas, "bowlMayo0000");
    cornMix = layer(atlas, "bowlCornMix0000");
}

void RecipeE_11::drawTools() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    const std::vector<engine::display::DisplayObject*> layers{corn.get(), onion.get(),
                                                              gPaprika.get(), rPaprika.get()};
    vMat.clear();
    _actArr.clear();
    // Item n belongs to layers[n], so the order of that list decides which layer each drag works
    // on.
    for (int n = 0; n < 4; ++n) {
        auto item = picture(atlas, "bowlMat" + std::to_string(n) + "0000", 410, 370);
        item->setVisible(false);
        vMat.push_back(item);
        std::string name = "addMat" + std::to_string(n);
        dragIn(name, item, {410, 370}, layers[static_cast<size_t>(n)]);
        _actArr.push_back(name);
    }
    pour("mayo", kit::KitParts::sauce(SauceObj::TYPE_TUBE, "mayo", custom::ColorConst::WHITE),
         {400, 390}, mayo.get(), Growth::Alpha);
    mix = stir("cornMix", "paddle0000", {40, 160}, {350, 380}, TOTAL_MIX,
               kit::StirAction::Form::Directional, {240, 500});
    // Fully mixed on the last tick; the mayonnaise stays under it.
    mix->onTick = [this](int k, int) {
        cornMix->setVisible(true);
        // The blend rises evenly: k = 49 gives 50 / 100 = 0.5.
        cornMix->setAlpha(static_cast<float>(k + 1) / TOTAL_MIX);
    };
    _actArr.push_back("mayo");
    _actArr.push_back("cornMix");
}

}  // namespace game::cook
