#include "game/cook/Recipe_K/RecipeK_9.h"

#include <algorithm>

#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

void RecipeK_9::drawTools() {
    RecipeA_2::drawTools();
    eggMixAct->total = TOTAL_MIX;
    eggMixAct->sound.clear();
    // 0 on the first tick, 99/100 on the last.
    eggMixAct->onTick = [this](int before, int) {
        const float beaten = static_cast<float>(before) / TOTAL_MIX;
        eggMix->setVisible(true);
        eggMix->setAlpha(beaten);
        // The raw eggs go into the beaten egg as it comes: none lies whole on top at the end.
        for (auto& e : vEgg)
            if (e) e->setAlpha(std::min(e->alpha(), 1 - beaten));
        cook().playSound(manager::SOUND_DOUGH_MIX_LOW);
    };
}

}  // namespace game::cook
