/*
 * Stages a double boiler on StoveStep: look() fixes where the pot, the water and the back of the
 * bowl stand, drawContents adds the hidden chocolate layers and the front of the bowl, and
 * drawTools sets up the pours and the stir. The list at the end of drawTools names the actions in
 * playing order. Its "iron" entry is animated by startOwnAct, and the others run as action
 * objects. Callbacks on those actions reveal and blend the layers that drawContents made, so the
 * layers have to exist before an action runs.
 */
#include "game/cook/Recipe_J/RecipeJ_8.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_J/CakeParts.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using kit::Pic;

namespace {
kit::StoveStep::Look look() {
    kit::StoveStep::Look l;
    l.vessel = {"panB0000", {240, 460}};
    l.water = {"panWater0000", {240, 490}, Pic::Atlas::Shop};
    l.boilAt = {240, 470};
    l.innerBack = {"panBowlB0000", {240, 485}};
    l.contentsAt = {240, 495};
    l.front = {"panF0000", {240, 559}};
    l.handle = {"panH0000", {240, 690}};
    return l;
}
}  // namespace

RecipeJ_8::RecipeJ_8(CookObj& cookObj) : StoveStep(cookObj, "J_8", look()) {}

void RecipeJ_8::drawContents() {
    // The menu is read here and again in drawTools, so the frame shown in the bowl matches the pot
    // it is poured from: menu 4 gives pot type 1 and frame 1.
    const auto kind = chocolate(CakeParts::menuOf(*this));
    choco = CakeParts::clip(*this, "panChoco", 0, 0, kind.frame, true, contents.get());
    mixture = CakeParts::clip(*this, "panMixture", 0, 0, kind.frame, true, contents.get());
    choco->setVisible(false);
    mixture->setVisible(false);
    bowlFront = picture(Assets::getAtlasToolR(), "panBowlF0000", 240, 535);
    bowlFront->setVisible(false);
    // The poured chocolate falls behind the bowl's front, into the bowl, not down over it.
    overTools = bowlFront.get();
}

void RecipeJ_8::drawTools() {
    cook().showBubble(
        CakeParts::say("초코렛을\n녹이자.", "Melt chocolate.", "チョコレートを溶かす."));
    const auto kind = chocolate(CakeParts::menuOf(*this));
    waterAct = pour("water", kit::KitParts::liquid(LiquidObj::WATER), {360, 380}, water.get(),
                    Growth::Scale);
    // The water settles a moment before the burner is lit.
    waterAct->nextDelay = 1;
    chocoAct = pour("choco", kit::KitParts::choco(kind.potType), {366, 375}, nullptr);
    chocoAct->onDone = [this] {
        choco->setVisible(true);
        mixture->setVisible(true);
        // Visible but fully transparent, so the stir has only the opacity left to raise.
        mixture->setAlpha(0);
    };
    chocoMix = stir("chocoMix", "paddle0000", {45, 140}, {360, 400}, TOTAL_BAR,
                    kit::StirAction::Form::Directional, {240, 495});
    chocoMix->fadeTime = 0.5;
    // Smooth on the last tick; the melted chocolate stays under it.
    chocoMix->onTick = [this](int before, int) {
        // The cast comes before the division, which would otherwise truncate to 0: before = 0
        // gives 0.01 and before = 99 gives 1.
        mixture->setAlpha(static_cast<float>(before + 1) / TOTAL_BAR);
    };
    _actArr = {"water", "fire", "iron", "choco", "chocoMix"};
}

void RecipeJ_8::startOwnAct(const std::string& name) {
    if (name != "iron") return;
    dropIn(*innerBack, 100, 0.3);
    // Back and front get the same height and duration, so the two halves fall as one bowl.
    dropIn(*bowlFront, 100, 0.3);
    sfx(manager::SOUND_IRON_PUT);
    actionDone(0.5);
}

}  // namespace game::cook
