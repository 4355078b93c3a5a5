/*
 * Plays the jar and spoon as a queue of named acts, each split into numbered steps. nextAct moves
 * the front of _actArr into _nowAct, act(code) runs one step of it, and later schedules the step
 * that follows. Timers drive everything up to the moment the spoon is armed; from then on the
 * player's release chooses between the reporting step and the one that puts the spoon back.
 * destroy cancels what is pending and releases the parts.
 */
#include "game/cook/material/GochujangObj.h"

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/OnAdded.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
constexpr const char* JAR = "jar";
constexpr const char* SPOON = "spoon";
constexpr double GUIDE_DEG = 130;
}  // namespace

GochujangObj::GochujangObj(CookObj* cookObj, Act act)
    : _cookObj(cookObj), _callBackFunc(std::move(act)) {
    setVisible(false);
    OnAdded::call(*this, [this] { draw(); });
}

GochujangObj::~GochujangObj() = default;

void GochujangObj::draw() {
    // Both the added hook and init come here; the flag keeps the parts from being built twice.
    if (_built || _destroyed) return;
    _built = true;
    auto atlas = Assets::getAtlasToolS();
    _jar = std::make_shared<engine::display::Image>(atlas->getFrame("gochujangJar0000"));
    _jarC = std::make_shared<engine::display::Image>(atlas->getFrame("gochujangJarC0000"));
    _spoon = std::make_shared<engine::display::MovieClip>(atlas->getFrames("gochujangSpoon"), 0);
    _spoon->gotoAndStop(0);
    // The spoon's position refers to this point of its picture, so the drop test in onTouch
    // measures this point and not the picture's corner.
    _spoon->setPivot(30, 30);
    _spoon->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto* t = static_cast<engine::display::TouchEvent&>(e).getTouch(_spoon.get());
            // Until the spoon is armed, and again after a successful drop, touches on it are
            // ignored even while it is visible.
            if (t && _armed && !_destroyed) onTouch(*t);
        },
        this);
    addChild(_jar);
    addChild(_jarC);
    addChild(_spoon);
    setVisible(false);
}

void GochujangObj::init() {
    draw();
    // _nowAct is never cleared once set, so the sequence runs once per object and a repeated init
    // changes nothing.
    if (_destroyed || !_actArr.empty() || !_nowAct.empty()) return;
    setVisible(true);
    _spoon->setVisible(false);
    _actArr = {JAR, SPOON};
    nextAct();
}

void GochujangObj::nextAct() {
    if (_actArr.empty()) return;
    _nowAct = _actArr.front();
    _actArr.erase(_actArr.begin());
    act(0);
}

// A negative code means the next act, any other a step of the current one. With STEP at 0.5 s the
// run is jar 0 at 0 s, jar 1 at 0.5 s, spoon 0 at 1 s and spoon 1 at 1.5 s.
void GochujangObj::later(double delay, int code) {
    engine::display::delayedCall(Juggler::main(), *this, delay, [this, code] {
        if (code < 0)
            nextAct();
        else
            act(code);
    });
}

void GochujangObj::showGuide() {
    if (!_cookObj) return;
    // On the loaded spoon, wherever the step nests the jar: the hand shows what to take, and
    // its stroke carries the spoon into the drop box.
    engine::Point p{x() + SPOON_X, y() + SPOON_Y};
    // The sum above is in the parent's space, so the parent converts it: a tool at (200, 100)
    // gives (255, 115) before the conversion. Without a parent the sum is used as it is.
    if (parent()) p = parent()->localToGlobal(p);
    _cookObj->showDragGuide(static_cast<int>(p.x), static_cast<int>(p.y), GUIDE_DEG);
}

void GochujangObj::act(int code) {
    if (_destroyed) return;
    auto& j = Juggler::main();
    if (_nowAct == JAR) {
        if (code == 0) {
            for (auto* p : {_jar.get(), _jarC.get()}) {
                p->setVisible(true);
                p->setAlpha(1);
            }
            _jar->setPosition(0, 0);
            _jarC->setPosition(0, -30);
            engine::display::tween(j, *_jar, SLIDE).fromTo(props::x(*_jar), 300, 0);
            engine::display::tween(j, *_jarC, SLIDE).fromTo(props::x(*_jarC), 300, 0);
            later(STEP, 1);
        } else if (code == 1) {
            // The lid rises from -30 to -130 while it fades, in the same 0.5 s that pass before
            // the spoon act begins.
            engine::display::tween(j, *_jarC, LID)
                .to(props::y(*_jarC), _jarC->y() - 100)
                .to(props::alpha(*_jarC), 0);
            manager::SoundMgr::getInstance().playSound(manager::SOUND_COVER_OPEN);
            later(STEP, -1);
        }
        return;
    }
    // The jar act has returned by now, so these codes belong to the spoon. Steps 0 and 1 come from
    // timers, 2 and 3 from onTouch.
    switch (code) {
        case 0:
            _spoon->setVisible(true);
            _spoon->setAlpha(1);
            _spoon->gotoAndStop(0);
            _spoon->setPosition(SPOON_X, SPOON_Y);
            engine::display::tween(j, *_spoon, SPOON_SLIDE)
                .fromTo(props::x(*_spoon), SPOON_X + 100, SPOON_X);
            later(STEP, 1);
            break;
        case 1:
            showGuide();
            _spoon->gotoAndStop(1);
            _armed = true;
            manager::SoundMgr::getInstance().playSound(manager::SOUND_SAUCE_WRING_SHORT);
            break;
        case 2: {
            if (_cookObj) _cookObj->hideDragGuide();
            // Disarmed before the callback, so no further touch can report a second time.
            _armed = false;
            setTouchable(false);
            // The callback may destroy the tool or drop its last reference. This keeps the object
            // valid for the _destroyed check, which must come before the spoon and jar are used
            // again.
            auto keep = weak_from_this().lock();
            _callBackFunc();
            if (_destroyed) return;
            // The emptied spoon jumps to a fixed point inside the drop box, wherever in the box it
            // was released.
            _spoon->setPosition(-90, 140);
            _spoon->gotoAndStop(0);
            engine::display::tween(j, *_spoon, FADE).to(props::alpha(*_spoon), 0);
            engine::display::tween(j, *_jar, FADE).to(props::alpha(*_jar), 0);
            manager::SoundMgr::getInstance().playSound(manager::SOUND_SAUCE_WRING_SHORT);
            break;
        }
        case 3:
            // The spoon stays armed and on frame 1, so the player can try again at once.
            _spoon->setPosition(SPOON_X, SPOON_Y);
            showGuide();
            break;
    }
}

void GochujangObj::onTouch(const engine::display::Touch& t) {
    switch (t.phase()) {
        case TouchPhase::Began:
            if (_cookObj) _cookObj->hideDragGuide();
            manager::SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
            break;
        case TouchPhase::Moved: {
            auto m = t.getMovement(this);
            _spoon->setPosition(_spoon->x() + m.x, _spoon->y() + m.y);
            break;
        }
        case TouchPhase::Ended:
            // A tap without a drag leaves the spoon at (55, 15), outside the box, and gives step
            // 3. Dragged by (-100, 60) it ends at (-45, 75), inside, and gives step 2.
            act(inDropBox(_spoon->x(), _spoon->y()) ? 2 : 3);
            break;
    }
}

void GochujangObj::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    // Torn down while the spoon waits: its drag hand goes with it.
    if (_armed && _cookObj) _cookObj->hideDragGuide();
    _armed = false;
    setVisible(false);
    Juggler::main().removeByTarget(this);
    cancelOwned();
    removeChildren(0, -1, true);
    _jar.reset();
    _jarC.reset();
    _spoon.reset();
}

void GochujangObj::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
