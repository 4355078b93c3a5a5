#include "game/cook/Recipe_G/RecipeG_6.h"

namespace game::cook {

void RecipeG_6::drawTools() {
    RecipeA_2::drawTools();
    // 0 on the first tick, 199/200 on the last.
    eggMixAct->onTick = [this](int before, int) {
        eggMix->setVisible(true);
        eggMix->setAlpha(static_cast<float>(before) / SPIN_TOTAL);
    };
}

}  // namespace game::cook
