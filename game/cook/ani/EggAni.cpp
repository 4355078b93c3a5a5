/*
 * Lets the player break an egg with strokes, with _stage holding the progress: 0 before the first
 * knock, 1 after it, 2 when the egg waits to be opened, 3 once it opens. onTouch() reads the
 * strokes and knock() swings the egg, while delayed calls raise _stage and turn listening on
 * again. listen() is the gate: it is off while the egg moves, so a stroke cannot set off a second
 * movement. The label "fall" reports through _act, and the end of "a3" puts the egg away.
 */
#include "game/cook/ani/EggAni.h"

#include <algorithm>
#include <numbers>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookHost.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::anim::AnimationEvent;
using engine::core::Ease;
using engine::core::Juggler;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
float rad(float deg) {
    return deg * std::numbers::pi_v<float> / 180.0f;
}
void incBar() {
    if (auto bar = ProgressObj::current()) bar->incBar();
}
}  // namespace

EggAni::EggAni(CookHost* cookObj, Act act)
    : PropAni("egg"), _cookObj(cookObj), _act(std::move(act)) {}

void EggAni::init(int position) {
    if (!build()) return;
    auto& j = Juggler::main();
    // A new egg drops whatever the last one still had scheduled.
    j.removeByTarget(this);
    cancelOwned();
    _listening = false;
    setVisible(true);
    // Three steps: the two knocks and the opening each add one through incBar().
    if (auto bar = ProgressObj::current()) bar->initBar(3);
    // Later used as an index into DROP without a further check, so a position of 5 becomes 2.
    _pos = std::clamp(position, 0, 2);
    _stage = 0;
    _armature->animation().gotoAndPlay("a0");
    putOnClock(true);
    _armature->removeAllEventListeners();
    _armature->addEventListener(
        AnimationEvent::Type::FrameLabel, [this](const AnimationEvent& e) { onLabel(e.label); },
        token());
    _armature->addEventListener(
        AnimationEvent::Type::Complete,
        [this](const AnimationEvent& e) {
            // Other animations complete too; only the end of "a3" finishes the egg.
            if (e.animation == "a3") onEnd();
        },
        token());
    auto d = _armature->display();
    d->setPosition(0, 0);
    d->setRotation(rad(REST_DEG));
    engine::display::tween(j, *d, SLIDE_IN).fromTo(props::x(*d), 300, 0);
    engine::display::delayedCall(j, *this, TOUCH_AFTER, [this] {
        listen(true);
        if (!_cookObj) return;
        const auto g = guideAt(GUIDE_X, GUIDE_Y);
        _cookObj->showDirGuide(static_cast<int>(g.x), static_cast<int>(g.y), 45);
    });
}

// When guides follow, the point shifts by the egg's distance from its home place: an egg 20 units
// right of HOME_X turns an x of 100 into 120.
engine::Point EggAni::guideAt(float x, float y) const {
    if (!_guidesFollow) return {x, y};
    const auto at = localToGlobal({0, 0});
    return {x + at.x - HOME_X, y + at.y - HOME_Y};
}

void EggAni::listen(bool on) {
    // Asking for the state it already has does nothing, so repeated calls do not add a second
    // touch listener.
    if (on == _listening) return;
    _listening = on;
    if (!_armature) return;
    auto d = _armature->display();
    if (on) {
        d->addEventListener(
            TouchEvent::TOUCH, [this](engine::core::Event& e) { onTouch(e); }, this);
    } else {
        d->removeEventListenersOf(this);
    }
}

void EggAni::onTouch(engine::core::Event& e) {
    const auto* t =
        static_cast<TouchEvent&>(e).getTouch(_armature->display().get(), TouchPhase::Moved);
    if (!t || !_listening || destroyed()) return;
    auto m = t->getMovement(this);
    if (_stage <= 1) {
        // A knock must go left and down within one move, each by more than KNOCK. Opening at stage
        // 2 needs only a move to the right.
        if (m.x < -KNOCK && m.y > KNOCK) knock();
    } else if (_stage == 2 && m.x > KNOCK) {
        listen(false);
        if (_cookObj) _cookObj->hideDirGuide();
        _stage = 3;
        _armature->animation().gotoAndPlay("a3");
        incBar();
        manager::SoundMgr::getInstance().playSound(manager::SOUND_EGG_BREAK);
    }
}

// The egg swings out for 0.1 s, then cracks while it swings back for 0.2 s, so it is at rest again
// 0.3 s after the stroke.
void EggAni::knock() {
    auto& j = Juggler::main();
    auto d = _armature->display();
    bool second = _stage == 1;
    if (_cookObj) _cookObj->hideDirGuide();
    listen(false);
    engine::display::tween(j, *d, 0.1, Ease::OutBack)
        .to(props::x(*d), SWING_X)
        .to(props::y(*d), SWING_Y)
        .to(props::rotation(*d), rad(SWING_DEG));
    manager::SoundMgr::getInstance().playSound(manager::SOUND_EGG_TOUCH);
    engine::display::delayedCall(j, *this, 0.1, [this, second] {
        auto d = _armature->display();
        _armature->animation().gotoAndPlay(second ? "a2" : "a1");
        incBar();
        engine::display::tween(Juggler::main(), *d, 0.2)
            .to(props::x(*d), 0)
            .to(props::y(*d), 0)
            .to(props::rotation(*d), rad(REST_DEG));
    });
    if (!second) {
        engine::display::delayedCall(j, *this, 0.5, [this] {
            _stage = 1;
            if (_cookObj) {
                const auto g = guideAt(GUIDE_X, GUIDE_Y);
                _cookObj->showDirGuide(static_cast<int>(g.x), static_cast<int>(g.y), 45);
            }
            listen(true);
        });
        return;
    }
    // Starts as the swing back ends, since both tweens set x, y and rotation.
    engine::display::delayedCall(j, *this, 0.3, [this] {
        auto d = _armature->display();
        engine::display::tween(Juggler::main(), *d, 0.3)
            .to(props::x(*d), DROP[_pos][0])
            .to(props::y(*d), DROP[_pos][1])
            .to(props::rotation(*d), 0);
    });
    // The move to the drop place ends at 0.6 s, so the egg is still when touches open again.
    engine::display::delayedCall(j, *this, 0.7, [this] {
        _stage = 2;
        if (_cookObj) {
            const auto g = guideAt(DROP[_pos][0] + 500, DROP[_pos][1] + 350);
            _cookObj->showDirGuide(static_cast<int>(g.x), static_cast<int>(g.y), -90);
        }
        listen(true);
    });
}

void EggAni::onLabel(const std::string& label) {
    if (label != "fall" || destroyed()) return;
    // Holds the object through _act(), which may release it; if it was destroyed there, the sound
    // is skipped.
    auto keep = weak_from_this().lock();
    if (auto bar = ProgressObj::current()) bar->clearEff();
    _act();
    if (destroyed()) return;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_HOOK_OUT);
}

// The egg is hidden but not destroyed, so init() can bring in the next one.
void EggAni::onEnd() {
    setVisible(false);
    listen(false);
    takeOffClock();
}

void EggAni::onDestroy() {
    listen(false);
}

}  // namespace game::cook
