/*
 * Configures the shared steamer step for a pumpkin: the look sets places, length and the absence
 * of a take-out, and drawContents() supplies the pictures.
 */
#include "game/cook/Recipe_L/RecipeL_12.h"

#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
kit::SteamerStep::Look pumpkinSteamer() {
    kit::SteamerStep::Look l;
    l.vessel = {"steam0000", {240, 475}};
    l.foodAt = {240, 450};
    l.lid = {"steamC0000", {240, 440}};
    l.openGuide = {240, 350};
    l.roastTotal = RecipeL_12::TOTAL_BAR;
    l.takeOut = false;
    l.range.steamAt = {240, 355};
    return l;
}
}  // namespace

RecipeL_12::RecipeL_12(CookObj& cookObj) : SteamerStep(cookObj, "L_12", pumpkinSteamer()) {}

// addMat and open are used here without being created, so the base class must have made both
// before it calls this.
void RecipeL_12::drawContents() {
    sPotato = picture(shopAtlas(), "steamPumpkin0000", 0, 0, food.get());
    pumpkin = clip(shopAtlas(), "steamMat0");
    addMat->item = pumpkin;
    addMat->hintFromItem = true;
    addMat->onStart = [this] { pumpkin->setCurrentFrame(0); };
    open->touchSound = manager::SOUND_TOUCH;
}

}  // namespace game::cook
