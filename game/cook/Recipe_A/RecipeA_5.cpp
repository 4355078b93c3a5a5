/*
 * Sets up a pan step that fries two strips of bacon and then an egg. Both roasts use the action
 * name "roastMat"; the callback that runs before each one supplies its pieces.
 */
#include "game/cook/Recipe_A/RecipeA_5.h"

#include "game/cook/kit/KitParts.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

RecipeA_5::RecipeA_5(CookObj& cookObj) : PanRoastStep(cookObj, "A_5") {}

void RecipeA_5::drawContents() {
    flame->start();
    bacon = {roastPiece("roastMat0"), roastPiece("roastMat0")};
    eggs = {roastPiece("roastMat1")};
}

void RecipeA_5::drawScene() {
    PanRoastStep::drawScene();
    baconClip = dragClip("frypanMat0");
    pourOil();
    // Registered as a callback so the bacon joins the roast once it is in the pan.
    onPiecesIn = [this] { addRoast(bacon, 2, 60, 30, 16, true); };
    addEgg = add<kit::EggCrackAction>("addEgg");
    addEgg->maker = kit::KitParts::egg();
    addEgg->place = {430, 340};
    addEgg->onEgg = [this](int) { addRoast(eggs, 2, 70, 70, 18, false); };
    // The first "roastMat" works on the bacon, the second on the egg. "removeMat" stands between
    // them, so the egg is not taken out.
    _actArr = {"oil", "addMat", "roastMat", "removeMat", "addEgg", "roastMat"};
}

}  // namespace game::cook
