/*
 * Dresses SteamerStep for sweet potatoes: look() places the steamer, its lid and the steam, and
 * drawContents fills the food holder and hands one carried clip to both the drag in and the drag
 * out. No action list is set here, so the order of play is left to the base class.
 */
#include "game/cook/Recipe_J/RecipeJ_9.h"

#include "game/cook/Recipe_J/CakeParts.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
kit::SteamerStep::Look look() {
    kit::SteamerStep::Look l;
    l.vessel = {"steam0000", {240, 475}};
    l.foodAt = {240, 460};
    l.lid = {"steamC0000", {240, 440}};
    l.openGuide = {240, 350};
    l.roastTotal = RecipeJ_9::TOTAL_BAR;
    l.range.steamAt = {240, 355};
    return l;
}
}  // namespace

RecipeJ_9::RecipeJ_9(CookObj& cookObj) : SteamerStep(cookObj, "J_9", look()) {}

void RecipeJ_9::drawContents() {
    potatoes = picture(shopAtlas(), "steamPotato0000", 0, 0, food.get());
    // The carried potatoes keep their first frame going in and coming out.
    carried = CakeParts::clip(*this, "steamMat0", 400, 354, 0);
    // One clip serves both drags, so whatever state the first leaves on it is what the second
    // begins with.
    carried->setVisible(false);
    addMat->item = carried;
    removeMat->item = carried;
    removeMat->outTo = engine::Point{70, 354};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.2;
    removeMat->touchSound = manager::SOUND_TOUCH;
    removeMat->onBack = [] { KitStep::sfx(manager::SOUND_MAT_PUTDOWN); };
}

}  // namespace game::cook
