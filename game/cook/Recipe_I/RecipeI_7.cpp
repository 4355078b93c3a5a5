/*
 * Builds the blender scene, queues its actions and drives the drags and the final slowdown itself.
 * drawScene wires the kit actions and fills two queues: _matArr with the menu's item numbers, and
 * _actArr with one "addMat" for each of them, then "milk", "cover", "turnOn" and "turnOff".
 * startAct moves the next number from _matArr into _now, which the drag's onHit reads to choose
 * the picture that lands in the jar. The mixture clip picked by _menu starts in turnOn's onPress
 * and is brought to rest in startOwnAct.
 */
#include "game/cook/Recipe_I/RecipeI_7.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// Indexed by item number. The order must agree with JAR_Y, with the numbered "mixerMat" clips and
// with the numbers itemsOf returns.
const char* const JAR[RecipeI_7::ITEMS] = {"mixerStrawberry0000", "mixerMango0000",
                                           "mixerBlueberry0000",  "mixerPineapple0000",
                                           "mixerGrapefruit0000", "mixerSalt0000"};
const float JAR_Y[RecipeI_7::ITEMS] = {500, 480, 490, 480, 450, 460};
}  // namespace

RecipeI_7::RecipeI_7(CookObj& cookObj) : KitStep(cookObj, "I_7") {}

// Only the height differs between items. jarAt(4) gives {235, 450}, while a number outside the
// table, such as 6, gets 480 instead of reading past its end.
engine::Point RecipeI_7::jarAt(int item) {
    return {235, item >= 0 && item < ITEMS ? JAR_Y[item] : 480.f};
}

// Menu 1 gives {1, 5} and menu 3, which takes two fruits, gives {3, 4, 5}. The length of the list
// also decides how many "addMat" actions are queued.
std::vector<int> RecipeI_7::itemsOf(int menu) {
    switch (menu) {
        case 0:
        case 1:
        case 2:
            return {menu, SHARED_ITEM};
        case 3:
            return {3, 4, SHARED_ITEM};
        default:
            return {};
    }
}

// Null when the menu has no clip among the mixtures, so callers test the result. The pointer
// doesn't own the clip; the mixtures vector keeps it alive.
engine::display::MovieClip* RecipeI_7::mixture() const {
    return _menu >= 0 && _menu < static_cast<int>(mixtures.size())
               ? mixtures[static_cast<size_t>(_menu)].get()
               : nullptr;
}

void RecipeI_7::drawScene() {
    _menu = cook().mMat();
    // -1 means that no item has been taken yet, and onHit then does nothing.
    _now = -1;
    _milkShown = false;
    auto atlas = Assets::getAtlasCook(cook().shopId());
    auto clip = [&](const std::string& prefix, float x, float y, float fps = 0) {
        auto c =
            addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix), fps));
        c->alignPivotCenter();
        c->setPosition(x, y);
        c->setTouchable(false);
        c->gotoAndStop(0);
        return c;
    };
    back = picture(atlas, "mixerB0000", 240, 480);
    inJar.clear();
    // One hidden picture per item, pushed in item order so that _now can index inJar directly.
    // They are created before the jar sprite, so the milk and the mixtures are drawn over them.
    for (int i = 0; i < ITEMS; ++i) {
        auto at = jarAt(i);
        auto p = picture(atlas, JAR[i], at.x, at.y);
        p->setVisible(false);
        inJar.push_back(p);
    }
    jar = addChild(std::make_shared<engine::display::Sprite>());
    jar->setPosition(156, 397);
    jar->setTouchable(false);
    // The mask cuts everything inside this sprite to the jar's shape, which lets the milk slide up
    // from below without showing outside the glass.
    jar->setMask(std::make_shared<engine::display::Image>(atlas->getFrame("mixerMask0000")));
    milk =
        jar->addChild(std::make_shared<engine::display::Image>(atlas->getFrame("mixerMilk0000")));
    milk->setTouchable(false);
    milk->setVisible(false);
    mixtures.clear();
    for (const char* letter : {"a", "b", "c", "d"}) {
        auto m = jar->addChild(std::make_shared<engine::display::MovieClip>(
            atlas->getFrames(std::string(letter) + "MixerMixture"), 1));
        m->setTouchable(false);
        m->setVisible(false);
        m->stop();
        // The juggler advances these clips' frames, so each one added here has to be taken off
        // again in destroy.
        Juggler::main().add(*m);
        mixtures.push_back(m);
    }

    pour = add<kit::PourAction>("milk");
    kit::KitParts::Bowl bowl;
    bowl.color = custom::ColorConst::WHITE;
    bowl.container = LiquidBowlObj::C_CUSTOM;
    bowl.containerName = bowl.matName = "milkMixture";
    bowl.sound = manager::SOUND_WATER_POUR;
    bowl.lifespan = 0.5;
    pour->maker = kit::KitParts::liquidBowl(bowl);
    pour->place = {350, 250};
    // The first value reveals the milk a full picture height down; after that its y falls to 0 as
    // v reaches 1. With a height of 200, v = 0.25 puts it at 150.
    pour->onValue = [this](double v) {
        float h = milk->height();
        if (!_milkShown) {
            _milkShown = true;
            milk->setVisible(true);
            milk->setAlpha(1);
            milk->setY(h);
        }
        milk->setY(static_cast<float>(h * (1 - v)));
    };

    front = picture(atlas, "mixerF0000", 222, 430);
    lid = picture(atlas, "mixerC0000", 235, 328);
    lid->setVisible(false);
    button = clip("mixerBtn", 235, 605);
    items.clear();
    for (int i = 0; i < ITEMS; ++i) {
        auto it = clip("mixerMat" + std::to_string(i), ITEM_START.x, ITEM_START.y);
        it->setVisible(false);
        items.push_back(it);
    }

    // A single drag action serves all the ingredients: startAct gives it another clip before each
    // run, so no item is set here.
    addMat = add<kit::DragInAction>("addMat");
    addMat->from = ITEM_START;
    addMat->guide = {340, 300};
    addMat->target = back.get();
    addMat->onHit = [this] {
        if (_now >= 0) dropIn(*inJar[static_cast<size_t>(_now)], 100, 0.4);
    };

    cover = add<kit::LidAction>("cover");
    cover->form = kit::LidAction::Form::Close;
    cover->lid = lid;
    cover->rest = {235, 328};
    cover->height = 50;
    cover->seconds = 0.3;
    cover->ease = engine::core::Ease::OutQuad;
    cover->sound = manager::SOUND_COVER_CLOSE;

    turnOn = add<kit::MachineAction>("turnOn");
    turnOn->button = button;
    turnOn->guide = {kit::Guide::Kind::Touch, {240, 560}, 0};
    turnOn->touchSound = manager::SOUND_MAIN_BTN_CLICK;
    turnOn->runTime = RUN_TIME;
    // The mixture fades in within 0.5 s while the milk takes 1 s to fade out, so the jar doesn't
    // look empty between them. The clip starts at 1 frame per second and speeds up to 24 within
    // 0.3 s.
    turnOn->onPress = [this] {
        if (auto* m = mixture()) {
            m->setVisible(true);
            m->setAlpha(0);
            m->gotoAndPlay(0);
            m->setFps(1);
            engine::display::tween(Juggler::main(), *m, 0.3).to(props::fps(*m), 24);
            engine::display::tween(Juggler::main(), *m, 0.5).to(props::alpha(*m), 1);
        }
        engine::display::tween(Juggler::main(), *milk, 1.0).to(props::alpha(*milk), 0);
        cook().playSound(manager::SOUND_GRIND_ING, 999);
        cook().playSound(manager::SOUND_GRIND_START);
    };

    cook().showBubble(Main::LANG == "ko"   ? "믹서기로\n갈아보자."
                      : Main::LANG == "ja" ? "ミキサーで材料を粉にしてみよう."
                                           : "Put the ingredients into the blender and mix them.");
    // For menu 3 the queue becomes three "addMat", then "milk", "cover", "turnOn" and "turnOff".
    // An unknown menu has no drags and starts at "milk".
    auto list = itemsOf(_menu);
    _matArr.assign(list.begin(), list.end());
    _actArr.clear();
    for (size_t i = 0; i < list.size(); ++i) _actArr.push_back("addMat");
    for (const char* a : {"milk", "cover", "turnOn", "turnOff"}) _actArr.push_back(a);
}

// The clip has to be set before the base call, which starts the action. Items leave _matArr in the
// order itemsOf lists them, one for each "addMat".
void RecipeI_7::startAct(const std::string& name) {
    if (name == "addMat" && !_matArr.empty()) {
        _now = _matArr.front();
        _matArr.pop_front();
        addMat->item = items[static_cast<size_t>(_now)];
    }
    KitStep::startAct(name);
}

// "turnOff" has no kit action added in drawScene and is played here. Any other name is reported
// done at once, so the queue moves on.
void RecipeI_7::startOwnAct(const std::string& name) {
    if (name != "turnOff") {
        actionDone(NEXT_ACT_DELAY);
        return;
    }
    // The stop comes before the ending sound is played, so it can't cut that sound off.
    cook().stopSound(true);
    cook().playSound(manager::SOUND_GRIND_END);
    button->gotoAndStop(0);
    auto* m = mixture();
    if (m) engine::display::tween(Juggler::main(), *m, 1.0).to(props::fps(*m), 0.1f);
    // The delay equals the length of the slowdown, so the clip has nearly stopped when it jumps to
    // its last frame. numFrames() - 1 is that frame because frames count from 0.
    after(1.0, [this, m] {
        if (m) m->gotoAndStop(m->numFrames() - 1);
        actionDone(NEXT_ACT_DELAY);
    });
}

// The clips leave the main juggler before the base class tears the step down, so it no longer
// advances them once the scene is gone.
void RecipeI_7::destroy() {
    for (auto& m : mixtures) Juggler::main().remove(m.get());
    KitStep::destroy();
}

}  // namespace game::cook
