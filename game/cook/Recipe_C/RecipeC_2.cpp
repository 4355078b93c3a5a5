/*
 * Stacks tin, paper case and batter from back to front and ties the batter's height to the pour's
 * value. The batter goes in between the two halves of the case, so the front covers whatever has
 * not yet risen above it.
 */
#include "game/cook/Recipe_C/RecipeC_2.h"

#include "game/Assets.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

RecipeC_2::RecipeC_2(CookObj& cookObj) : KitStep(cookObj, "C_2") {}

void RecipeC_2::drawScene() {
    auto atlas = shopAtlas();
    picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    picture(atlas, "moldB0000", 240, 505);
    picture(atlas, "paperCoverB0000", 240, 505);
    bread = picture(atlas, "bread0000", 240, LOW_Y);
    bread->setVisible(false);
    picture(atlas, "paperCoverF0000", 240, 565);
    picture(atlas, "moldF0000", 241, 569);

    kit::KitParts::Liquid how;
    how.splash = false;
    how.tint = custom::ColorConst::IVORY;
    dough = add<kit::PourAction>("dough");
    dough->maker = kit::KitParts::liquid(LiquidObj::BOWL_DOUGH, "", how);
    dough->place = {370, 400};
    // Screen y grows downwards, so the rise is subtracted: 0.5 gives y 535 and 1 gives 505, where
    // the later steps draw the bread.
    dough->onValue = [this](double v) {
        bread->setVisible(true);
        bread->setY(LOW_Y - RISE * static_cast<float>(v));
    };
    setFirstActDelay(0.3);
    _actArr = {"dough"};
}

}  // namespace game::cook
