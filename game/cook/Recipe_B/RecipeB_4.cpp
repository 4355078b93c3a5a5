/*
 * Supplies the settings with which the shared pan roasting step cooks the chicken.
 */
#include "game/cook/Recipe_B/RecipeB_4.h"

namespace game::cook {

// Built at the first call and kept until the program ends, so the reference stays valid for every
// step made with it.
const kit::PanRoastStep::Batch& RecipeB_4::data() {
    static const Batch b{"frypanChicken",
                         {"chickenSalt0000", "chickenPepper0000"},
                         1,
                         70,
                         40,
                         "frypanChicken",
                         true,
                         true};
    return b;
}

RecipeB_4::RecipeB_4(CookObj& cookObj) : PanRoastStep(cookObj, "B_4", data()) {}

}  // namespace game::cook
