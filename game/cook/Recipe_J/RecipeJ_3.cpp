/*
 * Bakes the tin drawn by RecipeJ_2, with the batter already at full size, and swaps in the baked
 * picture through onBaked.
 */
#include "game/cook/Recipe_J/RecipeJ_3.h"

#include "game/cook/CookObj.h"

namespace game::cook {

RecipeJ_3::RecipeJ_3(CookObj& cookObj) : OvenWithSteam(cookObj, "J_3") {
    holderIn = {240, 500};
    bakedAtOpen = true;
}

void RecipeJ_3::drawContents() {
    holder->setScale(10.f / 7.f);
    tin = RecipeJ_2::drawTin(*this, *holder, cook().mMat(), 25);
    tin.dough->setVisible(true);
    // Raw frame 4 becomes 5; the cap keeps the clip on its last frame.
    onBaked = [this] {
        tin.dough->setCurrentFrame(
            std::min(tin.dough->currentFrame() + 1, tin.dough->numFrames() - 1));
    };
    showBakeBubble();
}

}  // namespace game::cook
