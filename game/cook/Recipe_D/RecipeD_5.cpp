/*
 * Supplies the one fixed Batch that sets up the shared pan roasting step; the behaviour itself
 * comes from the base class.
 */
#include "game/cook/Recipe_D/RecipeD_5.h"

namespace game::cook {

const kit::PanRoastStep::Batch& RecipeD_5::data() {
    static const Batch b{
        "frypanMat0", {"frypanSalt0000", "frypanPepper0000"}, 8, 50, 10, "fryMat0", false, true};
    return b;
}

RecipeD_5::RecipeD_5(CookObj& cookObj) : PanRoastStep(cookObj, "D_5", data()) {}

}  // namespace game::cook
