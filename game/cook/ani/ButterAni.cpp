/*
 * Runs the slicing as two animations: the end of "a1" opens the way for a stroke, the stroke
 * starts "a2", and the end of "a2" fades the object out and destroys it. _aniNum tells
 * onComplete() which of the two has ended, and _sliceOk lets a single stroke through. Both reports
 * go out through _act from inside event handlers, so the object may be destroyed before a handler
 * has finished.
 */
#include "game/cook/ani/ButterAni.h"

#include "engine/anim/ArmatureDisplay.h"
#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::anim::AnimationEvent;
using engine::core::Juggler;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
constexpr float GUIDE_X = -130, GUIDE_Y = -120;
}

ButterAni::ButterAni(Act act) : PropAni("butter"), _act(std::move(act)) {}

void ButterAni::onBuilt() {
    // Unturned, the straight arrow points down: the slicing stroke.
    _guide = addChild(std::make_shared<engine::display::Image>(
        Assets::getAtlasCookUI()->getFrame("dirArrow0000")));
    _guide->setPosition(GUIDE_X, GUIDE_Y);
    _guide->setTouchable(false);
    _guide->setVisible(false);
}

bool ButterAni::guideShown() const {
    return _guide && _guide->visible() && visible();
}

void ButterAni::init() {
    build();
    // onDestroy() drops the guide, which the lines below use without a check.
    if (destroyed()) return;
    auto& j = Juggler::main();
    setVisible(true);
    setTouchable(false);
    _sliceOk = false;
    putOnClock(true);
    if (_armature) {
        // On a repeated init() the earlier listeners would otherwise report every label twice.
        _armature->removeAllEventListeners();
        _armature->addEventListener(
            AnimationEvent::Type::FrameLabel, [this](const AnimationEvent& e) { onLabel(e.label); },
            token());
        _armature->addEventListener(
            AnimationEvent::Type::Complete, [this](const AnimationEvent&) { onComplete(); },
            token());
    }
    _guide->setVisible(false);
    _aniNum = 1;
    if (_armature) _armature->animation().gotoAndPlay("a1");
    if (_armature) {
        auto d = _armature->display();
        engine::display::tween(j, *d, SLIDE_IN).fromTo(props::x(*d), 300, 0);
    }
    engine::display::delayedCall(j, *this, TOUCH_AFTER, [this] {
        setTouchable(true);
        addEventListener(
            TouchEvent::TOUCH, [this](engine::core::Event& e) { onTouch(e); }, this);
    });
}

void ButterAni::onTouch(engine::core::Event& e) {
    const auto* t = static_cast<TouchEvent&>(e).getTouch(this, TouchPhase::Moved);
    if (!t || !_sliceOk || destroyed()) return;
    // Looks at one move, not at the whole stroke: three moves of 4 units do nothing, a single one
    // of 6 slices.
    if (t->getMovement(this).y <= SLICE_DY) return;
    // Closed first, so later moves of the same stroke cannot start "a2" again.
    _sliceOk = false;
    _guide->setVisible(false);
    _aniNum = 2;
    if (_armature) _armature->animation().gotoAndPlay("a2");
}

void ButterAni::onLabel(const std::string& label) {
    auto& sound = manager::SoundMgr::getInstance();
    if (label == "cut") {
        sound.playSound(manager::SOUND_HOOK_IN);
    } else if (label == "appear") {
        // Keeps the object alive while _act() runs, as the callback may drop the last reference;
        // destroyed() can then still be read.
        auto keep = weak_from_this().lock();
        _act();
        if (destroyed()) return;
        sound.playSound(manager::SOUND_MAT_PUTDOWN);
    }
}

void ButterAni::onComplete() {
    if (destroyed()) return;
    if (_aniNum == 1) {
        _guide->setVisible(true);
        _sliceOk = true;
        return;
    }
    auto keep = weak_from_this().lock();
    engine::display::tween(Juggler::main(), *this, FADE_OUT)
        .to(props::alpha(*this), 0)
        .onComplete([this] { destroy(); });
    _act(1);
}

void ButterAni::onDestroy() {
    _sliceOk = false;
    _guide.reset();
}

}  // namespace game::cook
