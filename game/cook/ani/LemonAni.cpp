/*
 * Runs the lemon through two animations with one tap between them. init registers the listeners
 * and plays the first; its completion opens the touch flag and shows the hand, the tap closes the
 * flag and plays the second, and that completion destroys the prop and calls the step. _frm is
 * both the number in the animation's name and the test that tells the two completions apart.
 */
#include "game/cook/ani/LemonAni.h"

#include <string>

#include "engine/display/TouchEvent.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::anim::AnimationEvent;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

LemonAni::LemonAni(CookObj* cookObj, Act act)
    : PropAni("lemon"), _cookObj(cookObj), _act(std::move(act)) {}

void LemonAni::init() {
    if (!build() || _started) return;
    _started = true;
    setVisible(true);
    if (auto bar = ProgressObj::current()) bar->initBar(TOTAL_CNT);
    _touchFlag = false;
    _frm = 0;
    ani();
    putOnClock(false);
    _armature->addEventListener(
        AnimationEvent::Type::Complete, [this](const AnimationEvent&) { onComplete(); }, token());
    _armature->addEventListener(
        AnimationEvent::Type::FrameLabel,
        [](const AnimationEvent& e) {
            if (e.label != "sound") return;
            if (auto bar = ProgressObj::current()) bar->incBar();
            manager::SoundMgr::getInstance().playSound(manager::SOUND_WATER_DROP);
        },
        token());
    addEventListener(
        TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto* t = static_cast<TouchEvent&>(e).getTouch(this, TouchPhase::Began);
            // The flag is open only between the end of "a1" and the first tap, so taps during
            // either animation change nothing.
            if (!t || !_touchFlag || destroyed()) return;
            _touchFlag = false;
            if (_cookObj) _cookObj->hideTouchGuide();
            ani();
        },
        this);
}

void LemonAni::ani() {
    if (!_armature) return;
    ++_frm;
    _armature->animation().gotoAndPlay("a" + std::to_string(_frm));
}

void LemonAni::onComplete() {
    if (destroyed()) return;
    if (_frm == 1) {
        _touchFlag = true;
        // Over the lemon on the stage, wherever the step nests it.
        engine::Point p{x() + 20, y() - 80};
        // The hand is placed in stage coordinates, while x and y are relative to the parent.
        if (parent()) p = parent()->localToGlobal(p);
        if (_cookObj) _cookObj->showTouchGuide(static_cast<int>(p.x), static_cast<int>(p.y));
        return;
    }
    // Keeps the object alive to the end of this call, since the step may drop the last reference
    // to it.
    auto keep = weak_from_this().lock();
    if (auto bar = ProgressObj::current()) bar->clearEff();
    auto act = _act;  // the lemon is gone when the step hears it
    destroy();
    act(1);
}

void LemonAni::onDestroy() {
    _touchFlag = false;
    if (_cookObj) _cookObj->hideTouchGuide();
}

}  // namespace game::cook
