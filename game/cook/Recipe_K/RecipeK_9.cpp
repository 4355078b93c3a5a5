#include "game/cook/Recipe_K/RecipeK_9.h"

#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

void RecipeK_9::drawTools() {
    RecipeA_2::drawTools();
    eggMixAct->total = TOTAL_MIX;
    eggMixAct->sound.clear();
    // 0 on the first tick, 99/100 on the last.
    eggMixAct->onTick = [this](int before, int) {
        eggMix->setVisible(true);
        eggMix->setAlpha(static_cast<float>(before) / TOTAL_MIX);
        cook().playSound(manager::SOUND_DOUGH_MIX_LOW);
    };
}

}  // namespace game::cook
