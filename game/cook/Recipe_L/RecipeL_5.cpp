/*
 * Cooks the filling of three menus from one set of layers and tools. The layers are created
 * hidden, nearly all the tools are built whatever the menu, and actionsOf then decides which of
 * them run and in what order. Progress callbacks turn pours, melting and stirring into alpha and
 * height changes, and the closing stir fades the finished filling in over its ingredients. The
 * lemon filling is an animated clip on the main juggler, which destroy has to take off again.
 */
#include "game/cook/Recipe_L/RecipeL_5.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::display::DisplayObject;
using kit::KitParts;

namespace {
constexpr float STEP = 1.f / RecipeL_5::TOTAL_BAR;
// Over 100 ticks a layer loses 0.8 of its alpha, so one that began at 1 still shows at 0.2 when
// the stir ends; fadeAway then removes the rest.
constexpr float FRUIT_FADE = 0.008f;

kit::StoveStep::Look pot() {
    kit::StoveStep::Look l;
    l.vessel = {"potB0000", {240, 425}};
    l.front = {"potF0000", {238, 514}};
    l.contentsAt = {240, 460};
    // The pot never boils visibly: the butter melts and the steam rises on its own.
    l.boiling = false;
    return l;
}

void fadeAway(DisplayObject* o, double seconds) {
    if (!o) return;
    auto& j = engine::core::Juggler::main();
    // A tween still running on the layer would go on writing to it during the fade.
    j.removeTweens(o);
    engine::display::tween(j, *o, seconds).to(engine::display::props::alpha(*o), 0.f);
}

void lose(DisplayObject& o, float d) {
    o.setAlpha(std::max(0.f, o.alpha() - d));
}
}  // namespace

// The names must match those given to the tools in drawTools. A list with addMat also needs a
// fruit from itemOf, since the drag action is built only when there is one.
std::vector<std::string> RecipeL_5::actionsOf(int menu) {
    switch (menu) {
        case 0:
            return {"fire",   "butter", "boiling",  "bSugar",
                    "addMat", "starch", "cinnamon", "appleMix"};
        case 2:
            return {"fire", "addMat", "egg", "sugar", "starch", "lemon", "cherryMix"};
        case 3:
            return {"fire", "butter", "boiling", "egg", "addMat", "lemonL", "lemonMix"};
        default:
            return {};
    }
}

int RecipeL_5::itemOf(int menu) {
    // Apples, none, cherries, lemons, none, none.
    static constexpr int ITEM[] = {0, -1, 1, 2, -1, -1};
    // Menu 2 gives 1, the cherries; a negative menu or one past the table gives -1.
    return menu >= 0 && menu < static_cast<int>(std::size(ITEM)) ? ITEM[menu] : -1;
}

RecipeL_5::RecipeL_5(CookObj& cookObj) : StoveStep(cookObj, "L_5", pot()) {}

void RecipeL_5::drawContents() {
    raiseOnShow = true;
    auto atlas = shopAtlas();
    butter = layer(atlas, "potButter0000", 20, 30);
    butter2 = layer(atlas, "potButter20000", 0, 45);
    bSugar = layer(atlas, "potBSugar0000", 0, 30);
    starch = layer(atlas, "potStarch0000", 0, 30);
    apple = layer(atlas, "potApple0000");
    cinnamon = layer(atlas, "potCinnamon0000");
    appleMix = layer(atlas, "potAppleMix0000", 0, 18);
    cherry = layer(atlas, "potCherry0000", 0, 10);
    eggLayer = layer(atlas, "potEgg0000", 0, 30);
    sugar = layer(atlas, "potSugar0000", 0, 15);
    cherryMix = layer(atlas, "potCherryMix0000", 0, 20);
    lemon = layer(atlas, "potLemon0000", 0, 10);
    lemonL = layer(atlas, "potLemonL0000");
    // Built by hand because it is a clip and not a still picture. It waits stopped and hidden
    // until the first tick of the lemon stir.
    lemonMix = std::make_shared<engine::display::MovieClip>(atlas->getFrames("potLemonMix"), 30);
    lemonMix->alignPivotCenter();
    lemonMix->setPosition(0, -10);
    lemonMix->setTouchable(false);
    lemonMix->setVisible(false);
    lemonMix->stop();
    contents->addChild(lemonMix);
    // The juggler is what moves the clip's frames on once it plays.
    engine::core::Juggler::main().add(*lemonMix);
}

void RecipeL_5::drawTools() {
    const int menu = cook().mMat();
    // The steam rises once the butter has melted, not with the flame.
    fire->plainNext = 1.5;

    auto b = add<kit::PropToolAction>("butter");
    b->maker = KitParts::butter();
    b->place = {333, 422};
    b->onFirst = [this] { show(*butter); };

    boiling = add<kit::AutoCookAction>("boiling");
    boiling->total = TOTAL_BAR;
    // The solid butter fades out as the melted layer fades in: a share of 0.25 leaves them at 0.75
    // and 0.25.
    boiling->onTick = [this](double share) {
        if (show(*butter2)) butter2->setAlpha(0);
        butter2->setAlpha(static_cast<float>(share));
        butter->setAlpha(1.f - static_cast<float>(share));
    };
    boiling->onDone = [this] {
        steam->start();
        cook().playSound(manager::SOUND_POT_BOIL, 999);
    };

    const engine::Point shakerAt{360, 380};
    sprinkle("bSugar", KitParts::shaker(PowderSObj::BSUGAR), shakerAt, bSugar.get());
    sprinkle("cinnamon", KitParts::shaker(PowderSObj::CINNAMON), shakerAt, cinnamon.get());
    sprinkle("sugar", KitParts::shaker(PowderSObj::SUGAR), shakerAt, sugar.get());

    const int item = itemOf(menu);
    for (int i = 0; i < ITEMS; ++i)
        vMat[static_cast<size_t>(i)] = clip(shopAtlas(), "potMat" + std::to_string(i));
    // Menus without a fruit get no drag action at all.
    if (item >= 0) {
        auto* fruit = (item == 0 ? apple : item == 1 ? cherry : lemon).get();
        auto d = dragIn("addMat", vMat[static_cast<size_t>(item)], {400, 354}, fruit);
        d->backTo = engine::Point{414, 354};
        d->backTime = 0.1;
        d->guideAgainDelay = 0.1;
        d->hintFromItem = true;
    }

    KitParts::Bowl bowl;
    bowl.color = custom::ColorConst::WHITE;
    bowl.container = LiquidBowlObj::C_STARCH;
    bowl.containerName = "starchBowl";
    bowl.matName = "starchLiquid";
    bowl.sound = manager::SOUND_WATER_POUR;
    bowl.scale = 1.2f;
    auto s = add<kit::PourAction>("starch");
    s->maker = KitParts::liquidBowl(bowl);
    s->place = {330, 340};
    // The starch keeps its place under what is already in the pot.
    s->onValue = [this](double v) {
        starch->setVisible(true);
        starch->setAlpha(static_cast<float>(v));
    };

    auto e = egg("egg", KitParts::egg(true), 1, {eggLayer.get()});
    e->place = {430, 320};

    auto l = add<kit::PropToolAction>("lemon");
    l->maker = KitParts::lemon();
    l->place = {300, 350};

    KitParts::Liquid juice;
    juice.tint = custom::ColorConst::YELLOW;
    auto j = add<kit::PourAction>("lemonL");
    j->maker = KitParts::liquid(LiquidObj::WATER, "yWater", juice);
    j->place = {350, 360};
    // The juice fills in under the lemons, which rise on it.
    j->onValue = [this](double v) {
        // Done once, at the first value of the pour. Taking the juice out from below the lemons
        // moves them down one place, hence under - 1: with juice at 5 and lemons at 8, the juice
        // goes to 7 and the lemons end at 8. If the juice starts above them, it takes their index
        // and pushes them up.
        if (!lemonL->visible()) {
            const int under = contents->getChildIndex(lemon.get());
            const bool below = contents->getChildIndex(lemonL.get()) < under;
            contents->setChildIndex(lemonL.get(), below ? under - 1 : under);
            lemonL->setVisible(true);
        }
        const auto f = static_cast<float>(v);
        lemonL->setAlpha(f);
        // Both layers rise by 17 over the pour, the juice from 17 to 0 and the lemons from 10 to
        // -7.
        lemonL->setY(17 - 17 * f);
        lemon->setY(10 - 17 * f);
    };

    appleStir = fillingStir("appleMix", appleMix.get());
    cherryStir = fillingStir("cherryMix", cherryMix.get());
    lemonStir = fillingStir("lemonMix", lemonMix.get());

    // For a menu without a filling the list is empty, so none of the tools above is used.
    const auto acts = actionsOf(menu);
    _actArr.assign(acts.begin(), acts.end());
}

// Makes the stir for one filling and registers it under the name that actionsOf lists. The
// callback keeps its own copy of the name but only a bare pointer to the filling, which this
// step's members keep alive.
std::shared_ptr<kit::StirAction> RecipeL_5::fillingStir(const std::string& name,
                                                        DisplayObject* filling) {
    auto a = stir(name, "paddle0000", {40, 160}, {320, 375}, TOTAL_BAR,
                  kit::StirAction::Form::Plain, {240, 370});
    a->sound.clear();
    a->scoreAtEnd = true;
    a->onTick = [this, name, filling](int n, int) {
        // show tells the first tick from the later ones, so the lemon clip is set playing just
        // once.
        if (show(*filling)) {
            filling->setAlpha(0);
            if (filling == lemonMix.get()) lemonMix->play();
        }
        // Ticks count from 0, so the first gives alpha 0.01 and tick 99 the full 1.
        filling->setAlpha(static_cast<float>(n + 1) * STEP);
        if (name == "appleMix") {
            lose(*apple, FRUIT_FADE);
            lose(*starch, FRUIT_FADE);
        } else if (name == "lemonMix") {
            lose(*lemon, FRUIT_FADE);
        }
        // The last tick clears what the gradual fade left, along with the cinnamon and brown
        // sugar, which kept their alpha until now. The lemon clip comes to rest on its first
        // frame.
        if (n == TOTAL_BAR - 1) {
            if (name == "appleMix") {
                for (auto* o : {apple.get(), starch.get(), cinnamon.get(), bSugar.get()})
                    fadeAway(o, 0.3);
            } else if (name == "lemonMix") {
                lemonMix->gotoAndStop(0);
                fadeAway(lemon.get(), 0.3);
            }
        }
        // Sounds at ticks 0, 25, 50 and 75.
        if (n % 25 == 0) cook().soundWhisk();
    };
    return a;
}

void RecipeL_5::destroy() {
    // The main juggler outlives this step, so the clip has to leave it here; the pointer is null
    // if the contents were never drawn.
    if (lemonMix) engine::core::Juggler::main().remove(lemonMix.get());
    StoveStep::destroy();
}

}  // namespace game::cook
