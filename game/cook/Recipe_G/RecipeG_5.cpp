/*
 * Fries the topping of the chosen menu in the pan. flow turns the menu into a list of action names
 * and, for the eel and the beef, a food index; drawScene sets up the actions of all menus and then
 * queues just the ones in that list. The food index _idx picks the radii, the group of pieces in
 * vTRoast and the numbered clips, so these have to keep the same order.
 */
#include "game/cook/Recipe_G/RecipeG_5.h"

#include <algorithm>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// Alpha lost per roasting tick: a full glaze of 1 is gone after about 20 ticks.
constexpr float GLAZE_FADE = 0.05f;
}  // namespace

const std::vector<RecipeG_5::Food>& RecipeG_5::foods() {
    static const std::vector<Food> t{{55, 18}, {50, 20}};  // eel, beef
    return t;
}

// The names have to match those the actions are registered under, here or in the base class. Menu
// 1 gives food 0, menu 2 food 1, and menu 4 a flow without a food.
std::optional<RecipeG_5::Flow> RecipeG_5::flow(int menu) {
    switch (menu) {
        case 1:
            return Flow{{"fire", "oil", "addMat", "sauce", "sesame", "roastMat", "removeMat"}, 0};
        case 2:
            return Flow{{"fire", "oil", "addMat", "roastMat", "removeMat"}, 1};
        case 4:
            return Flow{{"fire", "oil", "pourEgg", "rollEgg"}, std::nullopt};
        default:
            return std::nullopt;
    }
}

// The oil is the shop's own thin one: the tool atlas's opaque oil turned the egg batter olive.
RecipeG_5::RecipeG_5(CookObj& cookObj) : PanRoastStep(cookObj, "G_5") {}

void RecipeG_5::drawContents() {
    // Emptied first, so drawing again does not append a second set of groups behind the indices in
    // use.
    vTRoast.clear();
    for (size_t f = 0; f < foods().size(); ++f) {
        std::vector<std::shared_ptr<ChangeObj>> group;
        for (int i = 0; i < PIECES; ++i)
            group.push_back(roastPiece("roastMat" + std::to_string(f)));
        vTRoast.push_back(std::move(group));
    }
    auto atlas = shopAtlas();
    eggRoll =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("frypanEggRoll")));
    eggRoll->alignPivotCenter();
    eggRoll->setPosition(240, 500);
    eggRoll->stop();
    eggRoll->setTouchable(false);
    eggRoll->setVisible(false);
    sauce = picture(atlas, "frypanSauce0000", 240, 490);
    sauce->setVisible(false);
    sesame = picture(atlas, "frypanSesame0000", 240, 490);
    sesame->setVisible(false);
}

void RecipeG_5::drawScene() {
    // The base scene goes first, since addMat, roastMat and pan are used below but not made in
    // this class.
    PanRoastStep::drawScene();
    pourOil();
    auto f = flow(cook().mMat());
    // Both a menu without a flow and the egg, whose flow has no food, end up as -1 and skip the
    // setup of the dragged pieces.
    _idx = f && f->food ? *f->food : -1;
    if (_idx >= 0) {
        curMat = dragClip("fryMat" + std::to_string(_idx));
        addMat->hintFromItem = true;  // the hand stands below the item
        const Food food = foods()[static_cast<size_t>(_idx)];
        // The radii are captured by value because the callback runs after this function's local is
        // gone.
        onPiecesIn = [this, food] {
            addRoast(vTRoast[static_cast<size_t>(_idx)], MASS, food.rx, food.ry, CORNERS);
        };
    }

    sauceAct = sprinkle(
        "sauce", kit::KitParts::sauce(SauceObj::TYPE_TUBE, "teriyaki", custom::ColorConst::BROWN),
        {400, 400});
    sauceAct->onValue = [this](double r) {
        sauce->setVisible(true);
        sauce->setAlpha(static_cast<float>(r));
    };
    sesameAct = sprinkle("sesame", kit::KitParts::shaker(PowderSObj::SESAME), {400, 400});
    // Each new value replaces the running tween, so the seeds glide to the latest amount over 0.2
    // s instead of several tweens pulling at one alpha.
    sesameAct->onValue = [this](double r) {
        if (show(*sesame)) sesame->setAlpha(0);
        Juggler::main().removeTweens(sesame.get());
        engine::display::tween(Juggler::main(), *sesame, 0.2)
            .to(props::alpha(*sesame), static_cast<float>(r));
    };
    // The loose glaze and seeds soak in over the first ticks while the pieces brown.
    auto brown = roastMat->onTick;
    // The handler already on roastMat is kept in brown and called first; assigning without it
    // would lose what it does on each tick.
    roastMat->onTick = [this, brown](int count) {
        if (brown) brown(count);
        for (auto* o : {sauce.get(), sesame.get()}) {
            // Beef never shows the glaze or the seeds, so for it both are skipped here.
            if (!o->visible()) continue;
            // The last sesame tween may still be raising the alpha and would undo the fade.
            Juggler::main().removeTweens(o);
            o->setAlpha(std::max(0.f, o->alpha() - GLAZE_FADE));
        }
    };

    kit::KitParts::Liquid how;
    how.tint = custom::ColorConst::YELLOW;
    pourEgg = add<kit::PourAction>("pourEgg");
    pourEgg->maker = kit::KitParts::liquid(LiquidObj::BOWL_SAUCE, "bowlS", how);
    pourEgg->place = {350, 380};
    // The egg grows from nothing to full size with the pour: r = 0.5 draws it at half scale.
    pourEgg->onValue = [this](double r) {
        if (show(*eggRoll)) eggRoll->gotoAndStop(0);
        eggRoll->setScale(static_cast<float>(r));
    };
    pourEgg->onDone = [this] {
        cook().stopSound();
        cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
    };
    rollEgg = add<kit::TapAction>("rollEgg");
    rollEgg->target = pan.get();
    rollEgg->taps = ROLLS;
    rollEgg->guide = {240, 400};
    // The taps count from 0, so the three rolls show frames 1, 2 and 3; frame 0 is the flat egg
    // from the pour.
    rollEgg->onTap = [this](int before) { eggRoll->gotoAndStop(before + 1); };
    rollEgg->onDone = [this] {
        if (auto* b = bar()) b->clearEff();
    };

    // A menu without a flow leaves the queue as it was.
    if (f) _actArr.assign(f->actions.begin(), f->actions.end());
}

}  // namespace game::cook
