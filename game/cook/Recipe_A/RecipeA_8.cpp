/*
 * Builds a bowl step in which tuna is dragged in, mayonnaise is added and both are stirred into
 * one mix. The change is shown by alpha: the mayonnaise layer follows the squeezed share, then the
 * stir fades the mix in as the animated tuna fades out. drawLayers makes the layers that the
 * callbacks set in drawTools work on.
 */
#include "game/cook/Recipe_A/RecipeA_8.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ani/CustomAni.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

RecipeA_8::RecipeA_8(CookObj& cookObj)
    : MixingBowlStep(cookObj, "A_8", {.contentsAt = {240, 550}}) {}

void RecipeA_8::drawLayers() {
    tunaAni = contents->addChild(std::make_shared<CustomAni>("tuna"));
    tunaAni->setTouchable(false);
    bMayo = layer(Assets::getAtlasCook(cook().shopId()), "bowlMayo0000", -2, 3);
    tunaMix = layer(Assets::getAtlasCook(cook().shopId()), "bowlTunaMix0000");
}

void RecipeA_8::drawTools() {
    tunaObj = picture(Assets::getAtlasCook(cook().shopId()), "bowlTuna0000", 410, 370);
    tunaObj->setVisible(false);
    tuna = dragIn("tuna", tunaObj, {410, 370}, nullptr);
    // The finger's release point decides; a miss comes back a little lower.
    tuna->rule = kit::DragInAction::Rule::TouchInTarget;
    tuna->backTo = engine::Point{410, 379};
    // The dragged picture only brings the tuna; from the hit on, the animation inside the bowl
    // stands for it.
    tuna->onHit = [this] { tunaAni->init(); };
    mayo = sprinkle("mayo",
                    kit::KitParts::sauce(SauceObj::TYPE_TUBE, "mayo", custom::ColorConst::WHITE),
                    {400, 390}, nullptr);
    mayo->onValue = [this](double share) {
        // The first value makes the layer visible at alpha 0, so the mayonnaise grows in from
        // nothing.
        if (!bMayo->visible()) {
            bMayo->setVisible(true);
            bMayo->setAlpha(0);
        }
        bMayo->setAlpha(static_cast<float>(share));
    };
    mix = stir("mix", "paddle0000", {45, 145}, {350, 380}, TOTAL_MIX,
               kit::StirAction::Form::Directional, {240, 500});
    mix->contents = nullptr;  // the tuna shows the stir by its own animation
    mix->sound.clear();       // it sounds with each tick instead of each move
    mix->stopSoundAtEnd = false;
    mix->onTick = [this](int tick, int sign) {
        // The mayonnaise layer goes once, at the first tick, over 0.5 s; later ticks must not
        // start the tween again.
        if (tick == 0) {
            engine::display::tween(engine::core::Juggler::main(), *bMayo, 0.5)
                .to(engine::display::props::alpha(*bMayo), 0);
        }
        // The mix comes as the tuna and the mayonnaise go into it.
        const float mixed = static_cast<float>(tick + 1) / TOTAL_MIX;
        show(*tunaMix);
        // The two alphas add up to 1. Tick 49 gives 50/200 = 0.25 for the mix and 0.75 for the
        // tuna; tick 199 gives 1 and 0.
        tunaMix->setAlpha(mixed);
        tunaAni->setAlpha(1 - mixed);
        // The sign of the stir picks one of a pair: 2 or 3 for ticks 0 to 49, 4 or 5 from tick 50
        // on.
        int n = tick < 50 ? (sign > 0 ? 2 : 3) : (sign > 0 ? 4 : 5);
        // Changes the animation only when the number differs, not on every tick.
        if (tunaAni->frm() != n) tunaAni->ani(n);
        cook().playSound(manager::SOUND_DOUGH_MIX_HIGH);
    };
    mix->onDone = [this] { tunaAni->stop(); };
    _actArr = {"tuna", "mayo", "mix"};
}

// The animation is shut down before the base class takes the bowl apart.
void RecipeA_8::destroy() {
    if (tunaAni) tunaAni->destroy();
    MixingBowlStep::destroy();
}

}  // namespace game::cook
