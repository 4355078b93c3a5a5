/*
 * Supplies the shared pan roasting step with a batch of seven pieces and no seasonings.
 */
#include "game/cook/Recipe_D/RecipeD_11.h"

namespace game::cook {

const kit::PanRoastStep::Batch& RecipeD_11::data() {
    static const Batch b{"frypanMat1", {}, 7, 25, 20, "fryMat1", false, false};
    return b;
}

RecipeD_11::RecipeD_11(CookObj& cookObj) : PanRoastStep(cookObj, "D_11", data()) {}

}  // namespace game::cook
