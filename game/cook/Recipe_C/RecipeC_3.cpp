/*
 * Fills the oven step's holder with the tin, back halves first and front halves last, and turns
 * the bread from frame 0 to 1 when onBaked is called.
 */
#include "game/cook/Recipe_C/RecipeC_3.h"

namespace game::cook {

RecipeC_3::RecipeC_3(CookObj& cookObj) : OvenWithSteam(cookObj, "C_3") {
    // The tray stands 20 px higher than on the board.
    holderIn = {240, 485};
}

void RecipeC_3::drawContents() {
    auto atlas = shopAtlas();
    // Places are relative to the holder: the paper's front at 60 matches 565 - 505 on the board.
    picture(atlas, "moldB0000", 0, 0, holder.get());
    picture(atlas, "paperCoverB0000", 0, 0, holder.get());
    bread = holder->addChild(
        std::make_shared<engine::display::MovieClip>(atlas->getFrames("bread"), 0));
    bread->alignPivotCenter();
    bread->setTouchable(false);
    bread->setCurrentFrame(0);
    picture(atlas, "paperCoverF0000", 0, 60, holder.get());
    picture(atlas, "moldF0000", 1, 64, holder.get());
    onBaked = [this] { bread->setCurrentFrame(1); };
    showBakeBubble();
}

}  // namespace game::cook
