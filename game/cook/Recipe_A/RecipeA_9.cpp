/*
 * Sets up a pan step for one piece of chicken that is seasoned before it is roasted. The salt and
 * pepper overlays are named in drawContents and faded in by the shaker callbacks in drawScene,
 * which reach them by index.
 */
#include "game/cook/Recipe_A/RecipeA_9.h"

#include "game/cook/kit/KitParts.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/PowderSObj.h"

namespace game::cook {

RecipeA_9::RecipeA_9(CookObj& cookObj) : PanRoastStep(cookObj, "A_9") {}

void RecipeA_9::drawContents() {
    flame->start();
    chicken = roastPiece("roastMat2", {"chickenSalt0000", "chickenPepper0000"});
}

void RecipeA_9::drawScene() {
    PanRoastStep::drawScene();
    chickenClip = dragClip("frypanMat2");
    pourOil();
    onPiecesIn = [this] { addRoast({chicken}, 2, 70, 40, 16, true); };
    int overlay = 0;
    for (auto [name, kind] :
         {std::pair{"salt", PowderSObj::SALT}, {"pepper", PowderSObj::PEPPER}}) {
        auto a = sprinkle(name, kit::KitParts::shaker(kind), {400, 400});
        // Captured by value, so each shaker keeps its own index: 0 for salt, 1 for pepper. The
        // order of the pairs must match the overlay list in drawContents.
        a->onValue = [this, overlay](double share) { chicken->addSubMat(overlay, share); };
        ++overlay;
    }
    _actArr = {"oil", "addMat", "salt", "pepper", "roastMat", "removeMat"};
}

}  // namespace game::cook
