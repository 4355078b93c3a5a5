/*
 * Lets the player tip a container by dragging and pours one unit a frame while it is fully tilted.
 * init() builds and starts the tool, onTouch() turns the drag into _distance and raises _pourFlag
 * at the limit, and onFrame() reads that flag to count units through countUnit(). The last unit
 * leads to complete(), which stops the pour, sends the done report and schedules teardown().
 * Subclasses supply the body and particles and add their own steps through the on... hooks.
 */
#include "game/cook/material/TiltPourer.h"

#include <cmath>
#include <numbers>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookHost.h"
#include "game/cook/OnAdded.h"
#include "game/cook/Particles.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
constexpr const char* SPLASH_KEY = "splash";
float rad(double deg) {
    return static_cast<float>(deg * std::numbers::pi / 180.0);
}
}  // namespace

TiltPourer::TiltPourer(CookHost* cookObj, Act act, int sRot, int eRot, Timing timing)
    : _cookObj(cookObj), _act(std::move(act)), _sRot(sRot), _eRot(eRot), _t(std::move(timing)) {
    OnAdded::call(*this, [this] { draw(); });
}

TiltPourer::~TiltPourer() = default;

// The build calls the pure virtual makeBody() and makeParticles(), so it cannot be done in the
// constructor; it waits until the tool is added or prepare() asks for it.
void TiltPourer::draw() {
    if (_built || destroyed()) return;
    _built = true;
    setParts(makeBody(),
             std::make_shared<engine::display::Image>(
                 Assets::getAtlasCookUI()->getFrame("dirArrow0000")),
             rad(180), _t.guideX, _t.guideY);
    makeParticles();
    auto addParticles = [this] {
        for (auto& ps : {_stream2, _stream, _splash})
            if (ps) addChild(ps);
    };
    if (particlesBehind()) addParticles();
    addChild(_body);
    if (!particlesBehind()) addParticles();
    addChild(_guide);
    setVisible(false);
}

float TiltPourer::bodyDegrees() const {
    return _body ? static_cast<float>(_body->rotation() * 180.0 / std::numbers::pi) : 0.0f;
}

bool TiltPourer::prepare() {
    draw();
    if (destroyed() || _started) return false;
    _started = true;
    if (auto bar = ProgressObj::current()) bar->initBar(_t.total);
    _compCnt = 0;
    _pourFlag = false;
    return true;
}

void TiltPourer::init() {
    if (!prepare()) return;
    // The class's hook comes before the particles start, so its settings already apply to the
    // first ones emitted.
    onInit();
    for (auto* ps : {_stream2.get(), _stream.get(), _splash.get()}) Particles::start(ps);
    startTool(rad(_sRot), _t.slideIn);
}

// With a range of 45, a tilt of -10 and dy = -2.5 give -12, and a tilt of -44 and dy = -5 stop at
// -45. The fraction is dropped at each move and not carried over, so a move of -0.4 adds nothing.
int TiltPourer::gatherTilt(int distance, float dy, int range) {
    if (dy >= 0 || distance <= -range) return distance;
    // Whole units only; a hair under a whole unit (float travel through a scaled tool)
    // still counts as whole.
    distance += static_cast<int>(std::trunc(dy - 1e-3f));
    return distance < -range ? -range : distance;
}

void TiltPourer::onTouch(const engine::display::Touch& t) {
    if (_deaf) return;
    switch (t.phase()) {
        case TouchPhase::Began:
            _distance = 0;
            _pourFlag = false;
            _psFlag = false;
            _guide->setVisible(false);
            Juggler::main().removeTweens(_body.get());
            manager::SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
            break;
        case TouchPhase::Moved: {
            // Only the move that crosses the limit starts a pour; further moves at the limit must
            // not raise the flags again. With _sRot = 90 and _eRot = 45 the range is 45, and the
            // crossing leaves the body at 90 - 45 = 45 degrees.
            bool below = _distance > -range();
            _distance = gatherTilt(_distance, t.getMovement(this).y, range());
            if (below && _distance <= -range()) {
                _pourFlag = true;
                _psFlag = true;
            }
            _body->setRotation(rad(_sRot + _distance));
            break;
        }
        case TouchPhase::Ended:
            if (_pourFlag) {
                _pourFlag = false;
                for (auto* ps : {_stream.get(), _stream2.get()})
                    if (ps) ps->start(EMIT_MORE);
                // A quick release can come before the delayed splash start; left pending, that
                // call would set the splash going after the pour has stopped.
                Juggler::main().removeByKey(SPLASH_KEY, this);
                emitSplash(_t.splashReleaseLag);
                if (_cookObj) _cookObj->stopSound();
                onRelease();
            }
            if (_t.guideReturns && _compCnt < _t.total) _guide->setVisible(true);
            engine::display::tween(Juggler::main(), *_body, TURN_BACK)
                .to(props::rotation(*_body), rad(_sRot));
            break;
    }
}

void TiltPourer::emitSplash(double lag) {
    if (!_splash) return;
    if (lag <= 0) {
        _splash->start(EMIT_MORE);
        return;
    }
    engine::display::delayedCall(
        Juggler::main(), *this, lag, [this] { _splash->start(EMIT_MORE); }, SPLASH_KEY);
}

void TiltPourer::onFrame() {
    if (!_pourFlag) return;
    // _psFlag is spent on the first frame of a pour, so the particles and the sound start once per
    // tilt while the units below are counted on every frame, this one included.
    if (_psFlag) {
        _psFlag = false;
        for (auto* ps : {_stream.get(), _stream2.get()})
            if (ps) ps->start(-1);
        if (_splash)
            engine::display::delayedCall(
                Juggler::main(), *this, _t.splashStartLag, [this] { _splash->start(-1); },
                SPLASH_KEY);
        if (_cookObj) _cookObj->playSound(_t.pourSound, _t.pourLoops);
        onPourStart();
        // onPourStart() may have destroyed the tool, and then no unit must be counted.
        if (destroyed()) return;
    }
    if (_compCnt < _t.total) {
        ++_compCnt;
        onUnit(_compCnt);
        countUnit();
    }
}

// Unit 25 of 100 gives a ratio of 0.25. With countLate the bar, the report and the completion all
// wait for the delayed call, which captures n and ratio by value because _compCnt keeps rising
// meanwhile. Otherwise the bar moves at once, and only a negative reportDelay makes the report
// within the same frame; zero still goes through the juggler.
void TiltPourer::countUnit() {
    int n = _compCnt;
    double ratio = static_cast<double>(n) / _t.total;
    auto& j = Juggler::main();
    if (_t.countLate) {
        engine::display::delayedCall(j, *this, _t.reportDelay, [this, n, ratio] {
            auto keep = weak_from_this().lock();
            if (auto bar = ProgressObj::current()) bar->incBar();
            _act(0, ratio);
            if (n == _t.total && !destroyed()) complete();
        });
        return;
    }
    if (auto bar = ProgressObj::current()) bar->incBar();
    if (_t.reportDelay < 0) {
        _act(0, ratio);
    } else {
        engine::display::delayedCall(j, *this, _t.reportDelay, [this, ratio] { _act(0, ratio); });
    }
    // The last unit completes the pour (it is the one at which the bar answers full).
    if (n == _t.total && !destroyed()) complete();
}

void TiltPourer::complete() {
    if (_completed) return;
    _completed = true;
    // The hook and the step's callback below may release the tool, so it is held until the method
    // returns.
    auto keep = weak_from_this().lock();
    // Cleared here, so a release still to come stops nothing of the next action.
    _pourFlag = false;
    _psFlag = false;
    if (auto bar = ProgressObj::current(); bar && _t.clearEffect) bar->clearEff();
    if (_cookObj) _cookObj->stopSound();
    onComplete();
    auto& j = Juggler::main();
    setTouchable(false);
    fadeBody();
    for (auto* ps : {_stream.get(), _stream2.get()}) {
        if (!ps) continue;
        if (_t.streamStopsAtEnd)
            ps->stop();
        else
            ps->start(EMIT_MORE);
    }
    j.removeByKey(SPLASH_KEY, this);
    emitSplash(_t.splashEndLag);
    // The done report belongs to the step: it is scheduled before the self-destruction so
    // that, falling at the same moment, it goes first.
    if (_t.doneDelay >= 0) {
        // The call captures a copy of the act and not the tool, so it can still run after
        // teardown().
        _doneCall = j.delayedCall(
            _t.doneDelay, [act = _act] { act(1); }, engine::core::Tag{.owner = _act.owner});
    }
    engine::display::delayedCall(j, *this, _t.selfDestroy, [this] { teardown(); });
    // An immediate report comes last, because the step may destroy the tool from inside it.
    if (_t.doneDelay < 0) _act(1);
}

// The timed self-destruction calls teardown() directly and leaves the done report pending; this
// entry cancels the report first. That is why the two are separate methods.
void TiltPourer::destroy() {
    if (destroyed()) return;
    // Destroyed from outside: nothing more reaches the step.
    if (_doneCall) Juggler::main().remove(_doneCall);
    _doneCall = 0;
    teardown();
}

void TiltPourer::teardown() {
    if (destroyed()) return;
    _pourFlag = false;
    for (auto* ps : {_stream.get(), _stream2.get(), _splash.get()}) Particles::stop(ps);
    // The hook runs while the particle systems and the shared parts are still held, so a subclass
    // can reach them.
    onDestroy();
    endTool();
    _stream.reset();
    _stream2.reset();
    _splash.reset();
}

void TiltPourer::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
