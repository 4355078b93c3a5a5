/*
 * Builds up a bowl of meat, egg, seasoning and starch layer by layer, then cross-fades all of it
 * into one battered picture. drawLayers makes the layers, and drawTools ties each to the action
 * that reveals it: the drag shows the meat, the cracked eggs and the starch pour get their layers
 * directly, and the shakers go through a small easing helper. The last stir moves opacity from the
 * ingredients to the mixture a little on every tick. _actArr fixes the order, so the ingredients
 * are in the bowl before the fade begins.
 */
#include "game/cook/Recipe_K/RecipeK_12.h"

#include <algorithm>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_K/ChineseTexts.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

RecipeK_12::RecipeK_12(CookObj& cookObj)
    : MixingBowlStep(cookObj, "K_12",
                     {.back = {"bowlB0001", {240, 500}},
                      .front = {"bowlF0001", {240, 582}},
                      .contentsAt = {240, 540}}) {}

void RecipeK_12::drawLayers() {
    auto atlas = shopAtlas();
    meat = layer(atlas, "bowlMeat0000");
    // Offsets from the centre of the contents, so that the eggs lie apart instead of on top of
    // each other.
    const engine::Point at[3] = {{15, 20}, {-55, -5}, {18, -40}};
    for (int n = 0; n < 3; ++n)
        vEgg[n] = layer(atlas, "bowlEgg" + std::to_string(n) + "0000", at[n].x, at[n].y);
    salt = layer(atlas, "bowlSalt0000");
    pepper = layer(atlas, "bowlPepper0000");
    starch = layer(atlas, "bowlStarch0000", 30, 20);
    meatMix = layer(atlas, "bowlMeatMix0000");
}

void RecipeK_12::drawTools() {
    cook().showBubble(chinese::bubble(chinese::Bubble::Eggs));
    auto atlas = shopAtlas();
    mat = picture(atlas, "bowlMat00000", MEAT_AT.x, MEAT_AT.y);
    mat->setVisible(false);

    addMat = dragIn("addMat", mat, MEAT_AT, meat.get());
    addMat->backTo = MEAT_BACK;
    addMat->hintFromItem = true;

    // The qualified call is needed because the member `egg` hides the base method of the same
    // name.
    egg =
        MixingBowlStep::egg("egg", kit::KitParts::egg(), EGG_TOTAL, {vEgg[0].get(), vEgg[1].get()});

    // The shakers' layers ease to each share over 0.3 s: the salt grows, the pepper darkens.
    auto ease = [](engine::display::DisplayObject& l, double v, bool scale) {
        // The first share starts the layer from 0 in the property being eased; without this it
        // would appear at full size or strength and then shrink or fade to its first share.
        if (!l.visible()) {
            l.setVisible(true);
            if (scale)
                l.setScale(0);
            else
                l.setAlpha(0);
        }
        // A new share replaces the tween still running, so the two don't compete for the same
        // property.
        Juggler::main().removeTweens(&l);
        auto& t = engine::display::tween(Juggler::main(), l, 0.3);
        if (scale)
            t.to(props::scale(l), static_cast<float>(v));
        else
            t.to(props::alpha(l), static_cast<float>(v));
    };
    auto s = sprinkle("salt", kit::KitParts::shaker(PowderSObj::SALT), {360, 400});
    // The helper is copied into the callback, which runs after drawTools has returned and its
    // local is gone.
    s->onValue = [this, ease](double v) { ease(*salt, v, true); };
    auto p = sprinkle("pepper", kit::KitParts::shaker(PowderSObj::PEPPER), {360, 400});
    p->onValue = [this, ease](double v) { ease(*pepper, v, false); };

    kit::KitParts::Bowl bowl;
    bowl.color = custom::ColorConst::IVORY;
    bowl.container = LiquidBowlObj::C_STARCH;
    bowl.containerName = "starchBowl";
    bowl.matName = "starch";
    bowl.sound = manager::SOUND_WATER_POUR;
    pour("starch", kit::KitParts::liquidBowl(bowl), {380, 400}, starch.get(),
         kit::VesselLayers::Growth::Alpha);

    meatMixAct = stir("meatMix", "paddle0000", {40, 190}, {350, 450}, TOTAL_MIX,
                      kit::StirAction::Form::Directional, {240, 520});
    // The stir's own sound is cleared because the tick handler plays the dough sound itself.
    meatMixAct->sound.clear();
    meatMixAct->scoreAtEnd = true;
    meatMixAct->onTick = [this](int, int) {
        if (!meatMix->visible()) {
            meatMix->setVisible(true);
            meatMix->setAlpha(0);
        }
        // Each tick adds 1/100, so the mixture is opaque after about 100 ticks, and min stops
        // rounding from carrying it past 1.
        meatMix->setAlpha(std::min(1.f, meatMix->alpha() + 1.f / TOTAL_MIX));
        for (auto* l :
             {vEgg[0].get(), vEgg[1].get(), salt.get(), pepper.get(), starch.get(), meat.get()})
            l->setAlpha(std::max(0.f, l->alpha() - 1.f / TOTAL_MIX));
        cook().playSound(manager::SOUND_DOUGH_MIX_LOW);
    };
    _actArr = {"addMat", "egg", "salt", "pepper", "starch", "meatMix"};
}

}  // namespace game::cook
