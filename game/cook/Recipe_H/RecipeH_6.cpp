/*
 * Supplies the pan roast with its pieces, oil and dragged item; the pieces join the pan through
 * onPiecesIn.
 */
#include "game/cook/Recipe_H/RecipeH_6.h"

namespace game::cook {

RecipeH_6::RecipeH_6(CookObj& cookObj) : PanRoastStep(cookObj, "H_6") {}

void RecipeH_6::drawContents() {
    // Cleared first, so drawing again doesn't add to the old pieces.
    vTRoast.clear();
    for (int i = 0; i < PIECES; ++i) vTRoast.push_back(roastPiece("roastMat0"));
}

void RecipeH_6::drawScene() {
    PanRoastStep::drawScene();
    vMat = dragClip("frypanMat0");
    pourOil();
    onPiecesIn = [this] { addRoast(vTRoast, MASS, RX, RY, CORNERS); };
    _actArr = {"fire", "oil", "addMat", "roastMat", "removeMat"};
}

}  // namespace game::cook
