/*
 * Shows one menu of two cards and lets the pick decide how the recipe goes on. The pick is stored
 * in tmpObj as "side" and also chooses the two steps handed to addRecipe.
 */
#include "game/cook/Recipe_E/RecipeE_7.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/CardMenu.h"

namespace game::cook {

RecipeE_7::RecipeE_7(CookObj& cookObj) : KitStep(cookObj, "E_7") {
    setEnding(Ending::NextScene);
    setFirstActDelay(0.3);
}

void RecipeE_7::drawScene() {
    menu = add<kit::MenuPickAction>("menu");
    menu->maker = [](CookObj& c) {
        auto atlas = Assets::getAtlasCook(c.shopId());
        MatMenuObj::Options o;
        o.captions = atlas->getFrames("sideTxt");
        o.count = 2;
        o.appear = MatMenuObj::SEQUENCE;
        return std::make_shared<kit::CardMenu>(c, atlas->getFrames("sidePic"), o, true, true);
    };
    menu->onPick = [this](int side) {
        cook().tmpObj().setInt("side", side);
        // Card 0 adds E_8 and E_9; the other card adds E_10 and E_11.
        cook().addRecipe(side == 0 ? std::vector<std::string>{"E_8", "E_9"}
                                   : std::vector<std::string>{"E_10", "E_11"});
    };
    _actArr = {"menu"};
}

}  // namespace game::cook
