/*
 * Plays an oven or cooler as a list of named actions that startOwnAct() starts one at a time. Each
 * action shows a guide, waits for a swipe or for the timer keys, adds a bar unit and calls
 * actionDone() to bring on the next. The timer action passes through three stages: repeat() sets
 * the time while a key is held, bake() starts the run, and countDown() calls itself until the time
 * is 0. _acting is true only while an action waits or counts, and the touch handlers do nothing
 * without it.
 */
#include "game/cook/kit/OvenTimerStep.h"

#include <cstdio>

#include "engine/core/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::core::Juggler;
using engine::display::Touch;
using engine::display::TouchPhase;
namespace props = engine::display::props;

OvenTimerStep::OvenTimerStep(CookObj& cookObj, std::string name, Form form)
    : KitStep(cookObj, std::move(name)), _form(form) {}

std::string OvenTimerStep::timeText2(int seconds) {
    // Negative times read as 00:00, and the minutes wrap at 100 to keep two digits: 900 gives
    // 15:00, 897 gives 14:57 and 6000 gives 00:00.
    if (seconds < 0) seconds = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", (seconds / 60) % 100, seconds % 60);
    return buf;
}

void OvenTimerStep::drawScene() {
    auto atlas = Assets::getAtlasToolR();
    bool oven = _form == Form::Oven;
    appliance = picture(atlas, oven ? "oven0000" : "cooler0000", 240, 570);
    appliance->setScale(10.f / 7.f);
    // Added after the appliance and before the door, so the dish lies inside and the door covers
    // it. A cooler's holder begins outside, waiting for "putIn".
    holder = addChild(std::make_shared<engine::display::Sprite>());
    holder->setTouchable(false);
    holder->setPosition(oven ? holderIn.x : holderOut.x, oven ? holderIn.y : holderOut.y);
    drawContents();
    door = addChild(std::make_shared<engine::display::MovieClip>(
        atlas->getFrames(oven ? "ovenDoor" : "coolerDoor"), 0));
    door->alignPivotCenter();
    door->setPosition(240, 500);
    door->setScale(10.f / 7.f);
    door->setTouchable(false);
    door->setCurrentFrame(0);

    panel = addChild(std::make_shared<engine::display::Sprite>());
    panel->setPosition(350, 350);
    panel->setVisible(false);
    picture(atlas, "ovenTimerBg0000", 0, 0, panel.get());
    auto key = [&](const std::string& prefix, float x) {
        auto k = panel->addChild(
            std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix), 0));
        k->alignPivotCenter();
        k->setPosition(x, 0);
        k->setCurrentFrame(0);
        return k;
    };
    minusKey = key("ovenTimerMinus", -80);
    plusKey = key("ovenTimerPlus", 80);
    startBtn = panel->addChild(std::make_shared<engine::display::Button>(
        atlas->getFrame("ovenTimerStart0000"), atlas->getFrame("ovenTimerStart0001")));
    startBtn->alignPivotCenter();
    startBtn->setPosition(0, 70);
    startBtn->setVisible(false);
    timeText = panel->addChild(std::make_shared<engine::display::TextField>(
        120, 40, "00:00", "Verdana", 39, 0xFFFFFF, true));
    timeText->setPosition(-60, -20);
    timeText->setTouchable(false);
    _time = 0;
    if (oven)
        _actArr = {"close", "timer", "open"};
    else
        _actArr = {"putIn", "close", "timer", "open", "putOut"};
    // Every action in the list adds one unit as it completes, so the total has to follow the
    // length of the list.
    if (auto* b = bar()) b->initBar(static_cast<int>(_actArr.size()));
}

void OvenTimerStep::startOwnAct(const std::string& name) {
    _acting = true;
    if (name == "close")
        doorSwipe(true, 0, 3, false);
    else if (name == "open")
        doorSwipe(false, 3, 0, true);
    else if (name == "timer")
        timer();
    else if (name == "putIn")
        moveHolder(true);
    else if (name == "putOut")
        moveHolder(false);
    else
        actionDone(NEXT_ACT_DELAY);
}

void OvenTimerStep::doorSwipe(bool up, int fromFrame, int toFrame, bool sparkle) {
    panel->setVisible(false);
    // Before "open" this also replaces the running frame 4 left by bake(), so the tween starts
    // from the plain shut door.
    door->setCurrentFrame(fromFrame);
    cook().showDirGuide(240, static_cast<int>(doorGuideY()), up ? -180 : 0);
    door->setTouchable(true);
    unlisten(*door);
    listen(*door, [this, up, toFrame, sparkle](const Touch& t) {
        if (!_acting) return;
        if (t.phase() == TouchPhase::Began) {
            if (_form == Form::Oven) sfx(manager::SOUND_TOUCH);
            return;
        }
        if (t.phase() != TouchPhase::Moved) return;
        float dy = t.getMovement(nullptr).y;
        // The limit applies to one move event, not to the whole stroke: going up, -3 counts and -2
        // does not, and a slow drag of 1 per event never triggers the door.
        if (up ? dy >= -2 : dy <= 2) return;
        // Cleared first, so the further moves of the same swipe cannot add a second bar unit or
        // call actionDone() again.
        _acting = false;
        if (auto* b = bar()) b->incBar();
        if (sparkle)
            if (auto* b = bar()) b->clearEff();
        if (!up && onOpen) onOpen();
        cook().hideDirGuide();
        unlisten(*door);
        door->setTouchable(false);
        // The door needs 0.2 s and the next action comes 0.5 s later, so the door has come to rest
        // by then.
        engine::display::tween(Juggler::main(), *door, 0.2)
            .to(props::currentFrame(*door), static_cast<float>(toFrame));
        sfx(manager::SOUND_DOOR_OPEN);
        actionDone(NEXT_ACT_DELAY);
    });
}

void OvenTimerStep::setTime(int t) {
    _time = t;
    timeText->setText(timeText2(_time));
}

void OvenTimerStep::timer() {
    setTime(0);
    startBtn->setVisible(false);
    cook().showTouchGuide(440, 300);
    panel->setVisible(true);
    minusKey->setVisible(true);
    plusKey->setVisible(true);
    for (auto* key : {minusKey.get(), plusKey.get()}) {
        int delta = key == plusKey.get() ? 60 : -60;
        key->setTouchable(true);
        unlisten(*key);
        listen(*key, [this, delta](const Touch& t) {
            if (!_acting) return;
            if (t.phase() == TouchPhase::Began) {
                cook().hideTouchGuide();
                sfx(manager::SOUND_OVEN_BTN);
                // Drops a repeat still pending from the other key, so that two chains never change
                // the time together.
                stopRepeat();
                repeat(delta);
            } else if (t.phase() == TouchPhase::Ended) {
                stopRepeat();
                if (_time < TIME_FULL && plusKey->touchable()) cook().showTouchGuide(440, 300);
            }
        });
    }
}

void OvenTimerStep::repeat(int delta) {
    // The delayed call that led here has fired, so its id is spent; 0 stands for no call pending.
    _repeat = 0;
    if (delta > 0) {
        // The first 60 s come with the touch and the rest every 0.1 s, so from 0 the key reaches
        // 900 on the 15th step, after about 1.4 s of holding. The cap makes the full time exact,
        // whatever the step.
        setTime(std::min(TIME_FULL, _time + delta));
        if (_time < TIME_FULL) {
            _repeat = after(0.1, [this, delta] { repeat(delta); });
            return;
        }
        // Full: the keys stop and the start button takes over.
        for (auto* key : {minusKey.get(), plusKey.get()}) {
            unlisten(*key);
            key->setTouchable(false);
        }
        startBtn->setVisible(true);
        startBtn->setTouchable(true);
        // Removes this step's earlier listener, so one press cannot call bake() twice.
        startBtn->removeEventListenersOf(this);
        startBtn->addEventListener(
            engine::core::Event::TRIGGERED,
            [this](engine::core::Event&) {
                if (_acting) bake();
            },
            this);
        // The fingertip on the button's lower corner: the hand hangs below its label.
        cook().showTouchGuide(START_GUIDE_X, START_GUIDE_Y);
        return;
    }
    // Stops at 0 without scheduling another call, so holding minus at 00:00 changes nothing.
    setTime(std::max(0, _time + delta));
    if (_time > 0) _repeat = after(0.1, [this, delta] { repeat(delta); });
}

void OvenTimerStep::stopRepeat() {
    cancel(_repeat);
}

void OvenTimerStep::bake() {
    cook().hideTouchGuide();
    startBtn->removeEventListenersOf(this);
    startBtn->setTouchable(false);
    startBtn->setVisible(false);
    minusKey->setVisible(false);
    plusKey->setVisible(false);
    door->setCurrentFrame(4);
    if (onBake) onBake();
    auto& snd = manager::SoundMgr::getInstance();
    snd.playSound(manager::SOUND_OVEN_BTN);
    snd.playSound(manager::SOUND_OVEN_TIMER, 2);
    snd.playSound(manager::SOUND_OVEN_START);
    countDown();
}

void OvenTimerStep::countDown() {
    // One readout a frame, 15:00 down to 00:00 included; the bake ends on the one of 00:00.
    _count = 0;
    timeText->setText(timeText2(_time));
    if (_time > 0) {
        // _time itself is the countdown, so time() falls during the bake and ends at 0. From 900
        // in steps of 3 there are 300 delayed calls and 301 readouts, and the floor at 0 ends a
        // time that is no multiple of 3 as well.
        _time = std::max(0, _time - 3);
        _count = after(0.005, [this] { countDown(); });
        return;
    }
    _acting = false;
    if (auto* b = bar()) b->incBar();
    panel->setVisible(false);
    sfx(manager::SOUND_OVEN_END);
    actionDone(NEXT_ACT_DELAY);
}

void OvenTimerStep::moveHolder(bool in) {
    cook().showDirGuide(240, in ? 370 : 400, in ? 0 : -180);
    _stageIn.listen(*this, [this, in](const Touch& t) {
        if (!_acting || t.phase() != TouchPhase::Moved) return;
        float dy = t.getMovement(nullptr).y;
        // The same limit as the door's, per move event: in needs more than 2 downward, out more
        // than 2 upward.
        if (in ? dy <= 2 : dy >= -2) return;
        _acting = false;
        _stageIn.stop();
        cook().hideDirGuide();
        sfx(manager::SOUND_MAT_PUTDOWN);
        auto to = in ? holderIn : holderOut;
        engine::display::tween(Juggler::main(), *holder, 0.2)
            .to(props::x(*holder), to.x)
            .to(props::y(*holder), to.y);
        if (auto* b = bar()) b->incBar();
        actionDone(NEXT_ACT_DELAY);
    });
}

void OvenTimerStep::destroy() {
    // The pending repeat and countdown calls capture this step and touch its panel, so they are
    // cancelled before the base class tears the scene down.
    _acting = false;
    cancel(_repeat);
    cancel(_count);
    _stageIn.stop();
    KitStep::destroy();
}

}  // namespace game::cook::kit
