/*
 * Shows a sieve that swings and sheds particles after one sideways swipe, then removes itself.
 * draw() builds the parts once, init() slides them in and hooks the frame listener, and onTouch()
 * waits for the swipe that calls startShake(). From then on onFrame() moves the group while timed
 * calls fade it, report to the step and end in destroy(). The flags _built, _listening, _shaken
 * and _destroyed let each stage run a single time.
 */
#include "game/cook/material/SieveObj.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookHost.h"
#include "game/cook/OnAdded.h"
#include "game/cook/Particles.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::TouchPhase;
namespace props = engine::display::props;

SieveObj::SieveObj(CookHost* cookObj) : _cookObj(cookObj) {
    setVisible(false);
    OnAdded::call(*this, [this] { draw(); });
}

SieveObj::~SieveObj() = default;

void SieveObj::draw() {
    if (_built || _destroyed) return;
    _built = true;
    _sugar = Particles::create("ParticleConfigSieve_Sugar", "oilPs0000");
    if (_sugar) {
        _sugar->setTouchable(false);
        _sugar->setEmitterY(0);
        addChild(_sugar);
    }
    _group = std::make_shared<engine::display::Sprite>();
    auto sieve =
        std::make_shared<engine::display::Image>(Assets::getAtlasToolS()->getFrame("sieve0000"));
    sieve->alignPivotCenter();
    _group->addChild(sieve);
    auto atlas = Assets::getAtlasCook(_cookObj ? _cookObj->shopId() : 0);
    auto frames = atlas->getFrames("sievePowder");
    // The clip is given at least one frame, even when the atlas has no sequence under that name.
    if (frames.empty()) frames.push_back(atlas->getFrame("sievePowder0000"));
    _powder = std::make_shared<engine::display::MovieClip>(frames, 0);
    _powder->gotoAndStop(0);
    _powder->alignPivotCenter();
    _powder->setPosition(-60, -10);
    _powder->setTouchable(false);
    _group->addChild(_powder);
    _guide = std::make_shared<engine::display::Image>(
        Assets::getAtlasCookUI()->getFrame("shakeArrow0000"));
    _guide->alignPivotCenter();
    _guide->setTouchable(false);
    _group->addChild(_guide);
    // Touches stay off until the slide-in ends, when init()'s delayed call turns them on and shows
    // the arrow.
    _group->setTouchable(false);
    _group->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto* t = static_cast<engine::display::TouchEvent&>(e).getTouch(_group.get());
            if (t && !_destroyed) onTouch(*t);
        },
        this);
    addChild(_group);
    _fog = Particles::create("ParticleConfigWideFog", "eatPs0000");
    if (_fog) {
        _fog->setTouchable(false);
        _fog->setEmitterY(0);
        addChild(_fog);
    }
    setVisible(false);
}

// It calls draw() itself because it may run before the sieve is added; whichever comes second
// finds _built set and does nothing. Once the frame listener is in place, a further init() returns
// without taking the new act.
void SieveObj::init(Act act, int powderFrame) {
    draw();
    if (_destroyed || _listening) return;
    auto& j = Juggler::main();
    setVisible(true);
    setTouchable(true);
    _act = std::move(act);
    _amplitude = 0;
    _angle = 0;
    _group->setAlpha(1);
    _guide->setVisible(false);
    _powder->gotoAndStop(powderFrame);
    _powder->setScale(1);
    Particles::start(_sugar.get());
    Particles::start(_fog.get());
    engine::display::tween(j, *_group, SLIDE_IN).fromTo(props::x(*_group), 300, 0);
    engine::display::delayedCall(j, *this, SLIDE_IN, [this] {
        _guide->setVisible(true);
        _group->setTouchable(true);
    });
    _listening = true;
    _frameListener = addEventListener(
        engine::core::Event::ENTER_FRAME,
        [this](engine::core::Event&) {
            if (!_destroyed) onFrame();
        },
        this);
}

// The angle grows by 0.2 a frame, so one full swing takes about 31 frames. While the arrow is
// visible, only the arrow moves, between x = -75 and -25; startShake() hides it, which opens the
// swing branch. From 60, losing 0.3 a frame, the swing dies out after about 200 frames.
void SieveObj::onFrame() {
    _angle += ANGLE_STEP;
    if (_guide->visible()) {
        _guide->setX(-50 + 25 * std::sin(_angle));
    } else if (_amplitude > 0) {
        float x = _amplitude * std::sin(_angle);
        _group->setX(x);
        if (_fog) _fog->setEmitterX(x);
        // The sugar falls 40 units to the left of the group's centre: at x = 20 it is emitted from
        // -20.
        if (_sugar) _sugar->setEmitterX(x - 40);
        _amplitude -= DAMPING;
    }
}

// The swipe counts in either direction and must exceed 3 units within a single move event; several
// smaller moves do not add up.
void SieveObj::onTouch(const engine::display::Touch& t) {
    if (_shaken) return;
    if (t.phase() == TouchPhase::Began) {
        manager::SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
    } else if (t.phase() == TouchPhase::Moved && std::fabs(t.getMovement(this).x) > SWIPE_DX) {
        startShake();
    }
}

void SieveObj::startShake() {
    // The step may release the sieve inside _act(), so this reference keeps the object valid until
    // the method ends.
    auto keep = weak_from_this().lock();
    _shaken = true;
    auto& j = Juggler::main();
    _group->setTouchable(false);
    _guide->setVisible(false);
    _amplitude = AMPLITUDE;
    if (_sugar) _sugar->start(EMIT);
    if (_fog) _fog->start(EMIT);
    _act();
    // destroy() has reset _group and _powder by then, so the tweens below would dereference null
    // pointers.
    if (_destroyed) return;
    engine::display::tween(j, *_powder, SHRINK).to(props::scale(*_powder), 0);
    engine::display::tween(j, *_group, FADE).delay(FADE_AFTER).to(props::alpha(*_group), 0);
    // The step's: it is made whatever becomes of the sieve in between, and dies with the step.
    _doneCall = j.delayedCall(
        DONE_AFTER, [act = _act] { act(1); }, engine::core::Tag{.owner = _act.owner});
    engine::display::delayedCall(j, *this, DESTROY_AFTER, [this] {
        // The report at 3 s has gone out before this call at 3.5 s, so its id is cleared and
        // destroy() has nothing to cancel.
        _doneCall = 0;
        destroy();
    });
    manager::SoundMgr::getInstance().playSound(manager::SOUND_SPRAY, 5);
}

void SieveObj::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    auto& j = Juggler::main();
    // Torn down from outside before the report: nothing more reaches the step.
    if (_doneCall) j.remove(_doneCall);
    _doneCall = 0;
    setVisible(false);
    setTouchable(false);
    Particles::stop(_sugar.get());
    Particles::stop(_fog.get());
    if (_frameListener) removeEventListener(_frameListener);
    _frameListener = 0;
    j.removeByTarget(this);
    cancelOwned();
    // _group is null when the sieve is destroyed before draw() has run.
    if (_group) _group->removeChildren(0, -1, true);
    removeChildren(0, -1, true);
    _group.reset();
    _guide.reset();
    _powder.reset();
    _sugar.reset();
    _fog.reset();
}

void SieveObj::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
