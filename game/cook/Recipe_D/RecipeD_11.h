#pragma once

#include "game/cook/kit/PanRoastStep.h"

namespace game::cook {

// The bacon and garlic of the aglio e olio: light the burner, oil the pan, drag the seven
// pieces in, roast them with the turner and lift them out to the left.
class RecipeD_11 : public kit::PanRoastStep {
  public:
    static constexpr int TOTAL_ROAST = 100;
    static const Batch& data();
    explicit RecipeD_11(CookObj& cookObj);
};

}  // namespace game::cook
