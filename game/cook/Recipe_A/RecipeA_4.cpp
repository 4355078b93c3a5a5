#include "game/cook/Recipe_A/RecipeA_4.h"

namespace game::cook {

RecipeA_4::RecipeA_4(CookObj& cookObj) : ToasterStep(cookObj, "A_4") {
    _platePrefix = "toaster";
    _frontPrefix = "toasterC";
    _butterFrame = "toasterButter0000";
    // The soaked slice goes on, browns to the toasted one and comes off toasted.
    const Bread slice{"loafBread", 1, 1, 2, 2};
    _breads = {slice, slice};
    _barAtSlideIn = true;
}

}  // namespace game::cook
