/*
 * Cooks the rice in a lidded pot on top of the shared steamer step. ricePot describes the pot's
 * look, drawContents fills it and hooks callbacks onto the pour, lid and boil actions, and _actArr
 * sets their order. The valve clip runs through most of it: it goes with the lid, speeds up and
 * slows down with the boil, and is paused when the lid opens.
 */
#include "game/cook/Recipe_G/RecipeG_2.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// The two ends of the valve's speed tweens, in frames per second.
constexpr float VALVE_FPS = 24, VALVE_SLOW = 0.1f;

kit::SteamerStep::Look ricePot() {
    kit::SteamerStep::Look l;
    l.vessel = {"ricePotB0000", {240, 430}, kit::Pic::Atlas::Shop};
    l.front = {"ricePotF0000", {239.5f, 522}, kit::Pic::Atlas::Shop};
    l.foodAt = {110, 400};
    l.lid = {"ricePotC0000", {240, 420}, kit::Pic::Atlas::Shop};
    // The same constant is the total of the boil action, so both change together.
    l.roastTotal = RecipeG_2::TOTAL_BAR;
    l.takeOut = false;
    l.range.rangeAt = {240, 620};
    l.range.flameKind = "fireC2";
    l.range.flameAt = {236, 570};
    l.range.steamKind = "smoke";  // the pot's own steam while it boils
    l.range.steamAt = {250, 270};
    return l;
}
}  // namespace

RecipeG_2::RecipeG_2(CookObj& cookObj) : SteamerStep(cookObj, "G_2", ricePot()) {}

void RecipeG_2::drawContents() {
    auto atlas = shopAtlas();
    // The pot's contents stand by their top-left corners.
    rice = std::make_shared<engine::display::MovieClip>(atlas->getFrames("potRiceMat"));
    rice->setPosition(0, -15);
    rice->stop();
    rice->setTouchable(false);
    food->addChild(rice);
    water = picture(atlas, "potRiceWater0000", 0, 0, food.get());
    water->setPivot(0, 0);
    water->setPosition(0, 0);

    cock = std::make_shared<engine::display::MovieClip>(atlas->getFrames("cock"), VALVE_FPS);
    cock->alignPivotCenter();
    cock->setPosition(240, 350);
    cock->setTouchable(false);
    cock->setVisible(false);
    cock->stop();
    // One index above the lid, so the valve is drawn directly over it.
    addChildAt(cock, getChildIndex(lid.get()) + 1);
    Juggler::main().add(*cock);
    fogAni = addChild(makeLoop("fog"));
    fogAni->setPosition(250, 270);

    bowl = add<kit::PourAction>("bowl");
    kit::KitParts::Liquid how;
    how.splash = false;
    bowl->maker = kit::KitParts::liquid(LiquidObj::BOWL_RICE, "bowlM", how);
    bowl->place = {390, 335};
    // The contents rise as the bowl empties: r = 0 puts them at y = 400 + 60 = 460, r = 0.5 at 430
    // and r = 1 at 400.
    bowl->onValue = [this](double r) {
        food->setVisible(true);
        food->setY(RICE_TOP + RICE_DROP * static_cast<float>(1 - r));
    };
    close->with = {cock};
    close->sound = manager::SOUND_COVER_CLOSE;
    fire->boiling = false;

    boilAct = add<kit::AutoCookAction>("boil");
    boilAct->total = TOTAL_BAR;
    boilAct->next = 3;  // the valve slows for 2 s and the pot rests 1 s
    // The slow speed is set first because the tween starts from the clip's current value: 0.1 to
    // 24 fps within one second, after which the steam sound comes in.
    boilAct->onStart = [this] {
        cock->gotoAndPlay(0);
        cock->setFps(VALVE_SLOW);
        engine::display::tween(Juggler::main(), *cock, 1).to(props::fps(*cock), VALVE_FPS);
        steam->setAlpha(1);
        steam->start();
        after(1, [this] { cook().playSound(manager::SOUND_RICE_STEAM, 999); });
    };
    boilAct->onDone = [this] {
        flame->stop();
        // If the boil ends while the speeding-up tween still runs, the two tweens would both write
        // the fps, so the old one goes first.
        Juggler::main().removeTweens(cock.get());
        engine::display::tween(Juggler::main(), *cock, 2).to(props::fps(*cock), VALVE_SLOW);
        after(2, [this] {
            cook().stopSound();
            steam->stop();
        });
    };
    open->form = kit::LidAction::Form::OpenAuto;
    open->with = {cock};
    // The change from raw to cooked happens here, as the lid opens: the water goes and the rice
    // clip moves to its second frame.
    open->onOpen = [this] {
        water->setVisible(false);
        rice->gotoAndStop(1);
        cock->pause();
        fogAni->start();
    };
    _actArr = {"bowl", "close", "fire", "boil", "open"};
}

// With the queue used up while the step is running, the step ends here; in every other case,
// including an empty queue when not running, the base class decides.
void RecipeG_2::nextAct() {
    if (running() && _actArr.empty()) {
        end(1.0);
        return;
    }
    SteamerStep::nextAct();
}

}  // namespace game::cook
