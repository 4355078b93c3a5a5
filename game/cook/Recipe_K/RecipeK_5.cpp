/*
 * Cooks a soup in layers, driven by a fixed list of named actions. drawContents creates the oil,
 * the loose pieces, the ingredient pictures and the mussels, hidden where they wait for their
 * turn; drawTools then registers the actions whose callbacks reveal, blend or fade them. The oil
 * is scaled by the chili pour and changed by the roast, while the soup appears with the water and
 * changes during the first boil. The lid and the mussels belong to the last part, where the shells
 * open on random timers during the second boil.
 */
#include "game/cook/Recipe_K/RecipeK_5.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// The items' picture numbers, in the order they are offered.
constexpr int ITEM_PICTURES[] = {5, 6, 7, 1, 8, 9, 10};
}  // namespace

// Centre and angle in degrees for each mussel, in the same coordinates as the wok; drawContents
// turns them into places within the upper layer.
const std::array<RecipeK_5::MusselPlace, RecipeK_5::MUSSELS>& RecipeK_5::musselPlaces() {
    static const std::array<MusselPlace, MUSSELS> places{
        {{182, 512, -153}, {310, 512, 120}, {257, 521, -106}, {178, 461, -30}, {273, 448, 49}}};
    return places;
}

// Numbers from 10 up use a second name prefix: 9 gives panMat90000 and 10 gives panMatA100000.
std::string RecipeK_5::itemPicture(int n) {
    return (n < 10 ? "panMat" : "panMatA") + std::to_string(n) + "0000";
}

// The seven "addMat" entries use up ITEM_PICTURES in order: 5 and 6 before the roast, 7, 1, 8 and
// 9 after it, and 10, the mussels, after the powder. Moving an entry changes which item is offered
// at that point.
std::vector<std::string> RecipeK_5::actionList() {
    return {"fire",   "chili",  "addMat", "addMat", "roastMat", "addMat",
            "addMat", "addMat", "addMat", "oyster", "water",    "boil",
            "salt",   "powder", "addMat", "close",  "boil2",    "open"};
}

RecipeK_5::RecipeK_5(CookObj& cookObj) : ChineseWok(cookObj, "K_5", "boilPotY", {240, 505}, true) {}

void RecipeK_5::drawContents() {
    auto atlas = shopAtlas();
    chiliOil = panChange("panChiliOil", 240, 508);
    // Two groups of three pieces, from panFMat1 and panFMat2. Clearing first keeps a second
    // drawing from adding to the old pieces.
    for (size_t g = 0; g < vTRoast.size(); ++g) {
        vTRoast[g].clear();
        for (int k = 0; k < 3; ++k)
            vTRoast[g].push_back(roastPiece("panFMat" + std::to_string(g + 1)));
    }
    // The pieces are made before this call and the layers after it, so the order of these lines
    // matters for the drawing order.
    beginUpper();
    mushroom = panLayer("panMushroom20000", 240, 500);
    meat = panLayer("panMeat0000", 240, 510);
    cabbage = panLayer("panCabbage0000", 240, 510);
    shrimp = panLayer("panShrimp0000", 240, 490);
    oyster = panLayer("panOyster20000", 240, 490);
    soup = panChange("panJjamppong", 240, 505);
    salt = panLayer("panSalt0000", 240, 480);
    powder = panLayer("panPowder0000", 240, 480);
    _opened = 0;
    for (int i = 0; i < MUSSELS; ++i) {
        const auto& p = musselPlaces()[static_cast<size_t>(i)];
        auto m = upper->addChild(
            std::make_shared<engine::display::MovieClip>(atlas->getFrames("panMussel")));
        // The clip is held still because its frames are states: 0 until the second boil, then 1
        // for an opened shell.
        m->stop();
        m->alignPivotCenter();
        // A child is placed relative to its parent, so the upper layer's own place is subtracted.
        m->setPosition(p.x - upper->x(), p.y - upper->y());
        // Rotation is in radians: -153 degrees becomes about -2.67.
        m->setRotation(static_cast<float>(p.deg * 3.14159265358979323846 / 180.0));
        m->setTouchable(false);
        m->setVisible(false);
        vMussel[static_cast<size_t>(i)] = m;
    }
}

void RecipeK_5::drawTools() {
    auto atlas = shopAtlas();
    // The lid rests on the wok over its handle, under the steam.
    lid = picture(Assets::getAtlasToolR(), "panC0000", 240, 465);
    // The index is taken from the handle at this moment, so the handle must already be a child.
    setChildIndex(lid.get(), getChildIndex(handle.get()) + 1);
    lid->setVisible(false);

    for (int n : ITEM_PICTURES) {
        std::function<void()> hit;
        switch (n) {
            case 5:
                hit = [this] {
                    // The first ingredient also starts the frying sound, which goes on under the
                    // roast.
                    addRoast(vTRoast[0], 2, 20, 20, 16);
                    cook().playSound(manager::SOUND_POT_OIL1, 999);
                };
                break;
            case 6:
                hit = [this] { addRoast(vTRoast[1], 2, 20, 20, 16); };
                break;
            case 10:
                hit = [this] {
                    // One drop brings in all five mussels, set back to frame 0 before they show.
                    for (auto& m : vMussel) {
                        m->setCurrentFrame(0);
                        m->setVisible(true);
                        dropIn(*m, 50, 0.2);
                    }
                    sfx(manager::SOUND_WATER_IN);
                };
                break;
            default: {
                // The layer is chosen now and the plain pointer is captured; the member keeps the
                // picture alive.
                auto* l = (n == 7 ? mushroom : n == 1 ? meat : n == 8 ? cabbage : shrimp).get();
                hit = [this, l, n] {
                    dropLayer(*l);
                    // The mushroom ends the frying, so the bubbles of the oil are hidden as it
                    // lands.
                    if (n == 7 && boil) boil->setVisible(false);
                };
            }
        }
        offer({atlas->getFrame(itemPicture(n))}, hit);
    }

    auto chili = pour("chili", kit::KitParts::liquid(LiquidObj::CHILI), {340, 360}, nullptr);
    chili->onValue = [this](double r) {
        // Only the first value of the pour sets the oil up; the later ones just scale it.
        if (!chiliOil->visible()) chiliOil->init();
        chiliOil->setScale(static_cast<float>(r));
    };
    chili->onDone = [this] {
        if (steam) steam->start();
        if (boil) {
            boil->start();
            // The oil bubbles at 70% of the full size.
            boil->setScale(0.7f);
        }
        cook().playSound(manager::SOUND_POT_OIL0, 999);
    };

    roastMat = roast("roastMat", "ladle0000", {40, 160}, {270, 490}, TOTAL_ROAST);
    // The callback already on the roast is kept and called first; assigning a new one alone would
    // lose what it does to the pieces.
    auto browned = roastMat->onTick;
    roastMat->onTick = [this, browned](int count) {
        if (browned) browned(count);
        // Each tick adds 1/100, so the 100 ticks of the roast add up to one full change of the
        // oil.
        chiliOil->replace(1.0 / TOTAL_ROAST);
    };

    auto oys = pour("oyster", kit::KitParts::liquid(LiquidObj::OYSTER), {340, 400}, nullptr);
    oys->onValue = [this](double r) { showAt(*oyster, r); };

    auto water = pour("water", kit::KitParts::liquid(LiquidObj::WATER), {335, 370}, nullptr);
    water->onValue = [this](double r) {
        if (!soup->visible()) soup->init();
        soup->setScale(static_cast<float>(r));
    };
    water->onDone = [this] { boilAfterWater(); };

    boil1 = add<kit::AutoCookAction>("boil");
    boil1->total = TOTAL_BAR;
    boil1->onStart = [this] {
        soup->autoReplace(2);
        // An older tween on the oyster sauce would compete with the fade, so it is removed before
        // the sauce sinks into the soup over 3 s.
        Juggler::main().removeTweens(oyster.get());
        engine::display::tween(Juggler::main(), *oyster, 3.0).to(props::alpha(*oyster), 0.f);
    };

    auto s = sprinkle("salt", kit::KitParts::shaker(PowderSObj::SALT), {350, 400});
    // Salt and powder work alike: the heap grows with the amount shaken or poured and dissolves
    // when the action is done.
    s->onValue = [this](double r) { growTo(*salt, r); };
    s->onDone = [this] { dissolve(*salt); };
    auto p = pour("powder", kit::KitParts::powder("chickenPowder"), {360, 320}, nullptr);
    p->onValue = [this](double r) { growTo(*powder, r); };
    p->onDone = [this] { dissolve(*powder); };

    close = add<kit::LidAction>("close");
    close->form = kit::LidAction::Form::Close;
    close->lid = lid;
    close->rest = {240, 465};
    close->ease = engine::core::Ease::OutQuad;

    boil2 = add<kit::AutoCookAction>("boil2");
    boil2->total = TOTAL_BAR;
    boil2->onStart = [this] {
        // Each mussel opens on its own step timer, so none opens once the step is gone; an
        // opening after the boil only turns the shell.
        for (auto& m : vMussel) {
            auto* clip = m.get();
            // The delay is drawn for each mussel separately, between 0.5 and 2.5 s, so the shells
            // open one by one and _opened climbs to 5.
            afterRandom(0.5, 2.5, [this, clip] {
                clip->setCurrentFrame(1);
                ++_opened;
                sfx(manager::SOUND_PICK_LETTUCE0);
            });
        }
    };

    open = add<kit::LidAction>("open");
    open->form = kit::LidAction::Form::OpenAuto;
    open->lid = lid;
    open->rest = {240, 465};

    // The queue is filled last, when the tools for these names have been registered.
    auto list = actionList();
    _actArr.assign(list.begin(), list.end());
}

void RecipeK_5::destroy() {
    // Both pointers are still null if the step ends before drawContents, hence the check; they are
    // destroyed before the base class clears the rest.
    for (auto* c : {chiliOil.get(), soup.get()})
        if (c) c->destroy();
    ChineseWok::destroy();
}

}  // namespace game::cook
