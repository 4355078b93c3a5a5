#include "game/cook/Recipe_H/RecipeH_12.h"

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
    auto atlas = shopAtlas();
    const std::array<engine::display::DisplayObject*, ITEMS> layers{lettuce.get(), cucumber.get(),
                                                                    tomato.get()};
    _actArr.clear();
    for (int i = 0; i < ITEMS; ++i) {
        auto item = CutletParts::itemClip(*this, "bowlMatA" + std::to_string(11 + i));
        vMat[static_cast<size_t>(i)] = item;
        const std::string name = "addMat" + std::to_string(i);
        dragIn(name, item, {400, 380}, layers[static_cast<size_t>(i)]);
        _actArr.push_back(name);
    }
    pour("mayo", kit::KitParts::sauce(SauceObj::TYPE_TUBE, "mayo", custom::ColorConst::WHITE),
         {350, 400}, mayo.get(), Growth::Alpha);
    _actArr.push_back("mayo");
}

}  // namespace game::cook
