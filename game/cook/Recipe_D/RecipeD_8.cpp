/*
 * Boils the clams on top of the shared pot step. The clams are a single ChangeObj that the drop
 * resets, the tongs turn and change tick by tick, and the lift-out takes away.
 */
#include "game/cook/Recipe_D/RecipeD_8.h"

#include "game/cook/Recipe_D/PastaPot.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

RecipeD_8::RecipeD_8(CookObj& cookObj) : PotBoilStep(cookObj, "D_8", pastaPot()) {}

void RecipeD_8::drawContents() {
    auto atlas = shopAtlas();
    // Added before the water and the salt, so both are drawn over the clams.
    clams = contents->addChild(std::make_shared<ChangeObj>(
        std::vector<std::vector<engine::render::Frame>>{atlas->getFrames("potMat2")}));
    clams->setPosition(240, 475);
    clams->setTouchable(false);
    clams->setVisible(false);
    water = layer(atlas, "potWater0000", 240, 450);
    saltPile = layer(atlas, "potSalt0000", 240, 450);
    mat = carried("potMat2");

    fillWater("water", kit::KitParts::liquid("water"), POT_JUG, *water);
    auto in = dropClip("addMat", mat, POT_ITEM);
    // Runs dropClip's own handler first, then resets the clams and puts them at their resting
    // place before dropIn, which is given no place of its own.
    in->onHit = [this, hit = in->onHit] {
        hit();
        clams->init();
        clams->setPosition(240, 475);
        KitStep::dropIn(*clams, 50, 0.2);
    };
    dissolve("salt", kit::KitParts::shaker(PowderSObj::SALT), POT_SHAKER, *saltPile);
    tongs = stir("tongs", "tongs0000", POT_TONGS_PIVOT, POT_TONGS, TOTAL_BAR,
                 kit::StirAction::Form::Directional, POT_STIR_GUIDE);
    tongs->contents = clams.get();  // the clams turn with the tongs
    tongs->stopSoundAtEnd = false;
    tongs->hideGuideOnTouch = true;
    tongs->scoreAtEnd = true;
    tongs->fadeTime = 0.5;
    // Each tick passes 0.01, so 100 ticks, the number in TOTAL_BAR, add up to 1.
    tongs->onTick = [this](int, int) { clams->overlap(0.01); };
    auto out = liftClip("removeMat", mat, clams.get());
    // Keeps liftClip's own handler by copying it before the replacement.
    out->onBack = [this, back = out->onBack] {
        back();
        sfx(manager::SOUND_WATER_IN);  // the clams fall back with a second splash sound
    };
    _actArr = {"fire", "water", "addMat", "salt", "tongs", "removeMat"};
}

}  // namespace game::cook
