/*
 * Supplies TiltPourer with a kettle's timing, body and particles, and adds a pour that runs
 * without the player. init stores the options first, because onInit reads them when it sets up the
 * liquid, colour and splash. A tilted pour is then left to TiltPourer::init, while the automatic
 * one goes through prepare, onInit and autoPour in that order.
 */
#include "game/cook/material/KettleObj.h"

#include <numbers>

#include "engine/core/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookHost.h"
#include "game/cook/Particles.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

TiltPourer::Timing KettleObj::timingOf() {
    Timing t;
    t.total = TOTAL;
    t.slideIn = SLIDE;
    t.reportDelay = -1;
    t.doneDelay = 0.5;
    t.splashStartLag = 0.3;
    t.splashReleaseLag = 0.3;
    t.splashEndLag = 0.3;
    t.selfDestroy = 0.5;
    t.pourSound = manager::SOUND_WATER_POUR;
    t.guideX = 80;
    t.guideY = 0;
    return t;
}

KettleObj::KettleObj(CookHost* cookObj, Act act)
    : TiltPourer(cookObj, std::move(act), 0, -45, timingOf()) {}

std::shared_ptr<engine::display::DisplayObject> KettleObj::makeBody() {
    auto atlas = Assets::getAtlasToolS();
    _bodySp = std::make_shared<engine::display::Sprite>();
    _bodySp->addChild(std::make_shared<engine::display::Image>(atlas->getFrame("kettle0000")));
    auto frames = atlas->getFrames("kettleLiquid");
    if (frames.empty()) frames.push_back(atlas->getFrame("kettleLiquid0000"));
    _liquid = std::make_shared<engine::display::MovieClip>(frames, 0);
    _liquid->gotoAndStop(0);
    _liquid->setPosition(27, 19);
    _liquid->setTouchable(false);
    _bodySp->addChild(_liquid);
    // Measured after the liquid is added, so the kettle turns about the middle of both pictures
    // together: bounds from 0 to 200 put the pivot at 100.
    auto b = _bodySp->getBounds(_bodySp.get());
    _bodySp->setPivot(b.x + b.width / 2, b.y + b.height / 2);
    return _bodySp;
}

void KettleObj::makeParticles() {
    _stream = Particles::create("ParticleConfigKettle", "bubblePs0000");
    if (_stream) {
        _stream->setEmitterPosition(-100, 30);
        _stream->setLifespan(0.4f);
    }
    _ps2 = Particles::create("ParticleConfigKettle_splash", "bubblePs0000");
    if (_ps2) _ps2->setPosition(-130, 130);
    // Drawn with the others; it runs only when the kettle was started with a splash.
    _splash = _ps2;
    // The systems get the current colour here and again in onInit, since init may bring a new one
    // after they were built.
    applyColor();
}

void KettleObj::applyColor() {
    engine::anim::ParticleColor c{_colorArgb[0], _colorArgb[1], _colorArgb[2], _colorArgb[3]};
    for (auto* ps : {_stream.get(), _ps2.get()}) {
        if (!ps) continue;
        ps->setStartColor(c);
        ps->setEndColor(c);
    }
}

void KettleObj::init(int liquidFrame, std::optional<Rgba> color, bool splash, bool effect,
                     bool autoPour) {
    // Every unit of a tilt pour is reported: without anyone to hear it there is no pour.
    if (!autoPour && !_act.fn) return;
    _liquidFrame = liquidFrame;
    _splashOn = splash;
    // Left out, the colour of the previous init stays in force.
    if (color) _colorArgb = *color;
    timing().clearEffect = effect;
    if (!autoPour) {
        TiltPourer::init();
        return;
    }
    if (!prepare()) return;
    onInit();
    // The parameter of the same name hides the method, hence the explicit this.
    this->autoPour();
}

void KettleObj::onInit() {
    // _ps2 keeps the splash system even when _splash is cleared, so a later init can switch the
    // splash on again.
    _splash = _splashOn ? _ps2 : nullptr;
    if (_ps2 && _splashOn) _ps2->stop();
    applyColor();
    _liquid->gotoAndStop(_liquidFrame);
    // An automatic pour leaves the body turned and transparent; a new start has to undo both.
    _bodySp->setRotation(0);
    _bodySp->setAlpha(1);
}

void KettleObj::autoPour() {
    auto& j = Juggler::main();
    Particles::start(_stream.get());
    if (_splash) Particles::start(_splash.get());
    setVisible(true);
    setTouchable(false);
    stopTouches();
    _guide->setVisible(false);
    // Tweens still running on the body would work against the position and turn set below.
    j.removeTweens(_bodySp.get());
    if (_stream) _stream->stop();
    _bodySp->setPosition(0, 0);
    // The turn ends at 0.2 s; sound and stream start at 0.3 s. At 1 s the sound stops and the fade
    // begins, the stream's 0.8 s run out at 1.1 s, and the body is gone at 1.3 s.
    engine::display::tween(j, *_bodySp, AUTO_TURN)
        .to(props::rotation(*_bodySp), static_cast<float>(-45 * std::numbers::pi / 180));
    engine::display::tween(j, *_bodySp, AUTO_FADE)
        .delay(AUTO_FADE_AFTER)
        .to(props::alpha(*_bodySp), 0);
    engine::display::delayedCall(j, *this, AUTO_SOUND, [this] {
        if (_cookObj) _cookObj->playSound(manager::SOUND_WATER_POUR);
        if (_stream) _stream->start(AUTO_EMIT);
    });
    engine::display::delayedCall(j, *this, AUTO_STOP, [this] {
        if (_cookObj) _cookObj->stopSound();
    });
}

}  // namespace game::cook
