/*
 * Cooks the filling by showing one picture layer after another in the pan, each brought in by its
 * own action. The pours and the stir set a layer's alpha from their progress, while the three
 * dragged items share one drag action that startAct loads anew each time. The oil's end starts the
 * bubbling, the steam and the frying sound, so the oil has to come before the food in the action
 * list.
 */
#include "game/cook/Recipe_L/RecipeL_16.h"

#include <algorithm>

#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using kit::KitParts;

namespace {
kit::StoveStep::Look pan() {
    kit::StoveStep::Look l;
    l.vessel = {"frypan0000", {240, 495}};
    l.front = {"frypanF0000", {240, 555}};
    l.handle = {"frypanH0000", {240, 695}};
    l.boilKind = "boilFrypanY";
    l.boilAt = {240, 470};
    l.contentsAt = {240, 505};
    // The bubbling is started by hand once the oil is in.
    l.boiling = false;
    return l;
}
}  // namespace

RecipeL_16::RecipeL_16(CookObj& cookObj) : StoveStep(cookObj, "L_16", pan()) {}

void RecipeL_16::drawContents() {
    auto atlas = shopAtlas();
    // The oil lies under its own bubbling; what goes in after lies over both.
    oil = picture(atlas, "frypanOil0000", 240, 500);
    oil->setVisible(false);
    setChildIndex(oil.get(), getChildIndex(boil.get()));
    garlic = layer(atlas, "frypanGarlic0000");
    meat = layer(atlas, "frypanMeat0000");
    onion = layer(atlas, "frypanOnion0000");
    oyster = layer(atlas, "frypanOyster0000");
    salt = layer(atlas, "frypanSalt0000");
    meatMix = layer(atlas, "frypanMeatMix0000");
}

void RecipeL_16::drawTools() {
    auto o = add<kit::PourAction>("oil");
    o->maker = KitParts::oil();
    o->place = {335, 330};
    o->onValue = [this](double v) {
        oil->setVisible(true);
        oil->setAlpha(static_cast<float>(v));
    };
    o->onDone = [this] {
        boil->start();
        steam->start();
        cook().playSound(manager::SOUND_FRYPAN_OIL0, 999);
    };

    // Counts the addMat acts begun so far, and goes back to 0 whenever the tools are built again.
    _idx = 0;
    for (int i = 0; i < ITEMS; ++i)
        vMat[static_cast<size_t>(i)] = clip(shopAtlas(), "frypanMat" + std::to_string(i));
    addMat = add<kit::DragInAction>("addMat");
    addMat->from = {400, 350};
    addMat->target = vessel.get();
    addMat->missGuide = engine::Point{290, 430};
    addMat->hitSound.clear();
    addMat->hintFromItem = true;

    auto y = add<kit::PourAction>("oyster");
    y->maker = KitParts::liquid(LiquidObj::OYSTER, "oyster");
    y->place = {360, 380};
    y->onValue = [this](double v) {
        show(*oyster);
        oyster->setAlpha(static_cast<float>(v));
    };
    sprinkle("salt", KitParts::shaker(PowderSObj::SALT), {360, 360}, salt.get());

    mix = stir("meatMix", "turner0000", {40, 210}, {360, 500}, TOTAL_BAR,
               kit::StirAction::Form::Directional, {240, 495});
    // The filling browns whichever way the turner goes.
    mix->contents = nullptr;
    mix->scoreAtEnd = true;
    // The browned layer fades in with the stir, so tick 50 gives alpha 0.5. The whisk sounds at
    // ticks such as 30, 60 and 90.
    mix->onTick = [this](int n, int) {
        show(*meatMix);
        meatMix->setAlpha(static_cast<float>(n) / TOTAL_BAR);
        if (n % 30 == 0) cook().soundWhisk();
    };
    _actArr = {"fire", "oil", "addMat", "addMat", "addMat", "oyster", "salt", "meatMix"};
}

void RecipeL_16::startAct(const std::string& name) {
    if (name == "addMat") {
        // The first addMat act takes garlic, the second meat, the third onion; the limit keeps a
        // further one on the onion instead of past the end of vMat.
        const size_t i = std::min<size_t>(_idx++, ITEMS - 1);
        auto* l = (i == 0 ? garlic : i == 1 ? meat : onion).get();
        addMat->item = vMat[i];
        addMat->onHit = [this, l] {
            cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
            show(*l);
            dropIn(*l, 50, 0.2);
        };
    }
    // Comes last, so the shared drag action already holds this round's item and callback when the
    // act starts.
    StoveStep::startAct(name);
}

}  // namespace game::cook
