/*
 * Sets up the oil bottle for TiltPourer with fixed angles and timings, and varies its particles by
 * what the oil lands on. The type is settled in the constructor, before makeParticles reads it to
 * choose the splash and the stream's spread.
 */
#include "game/cook/material/OilObj.h"

#include "game/Assets.h"
#include "game/cook/Particles.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
TiltPourer::Timing oilTiming() {
    TiltPourer::Timing t;
    t.reportDelay = -1;
    t.doneDelay = 0.5;
    t.splashStartLag = 0.2;
    t.splashReleaseLag = 0.1;
    t.splashEndLag = 0.1;
    t.selfDestroy = 0.5;
    t.pourSound = manager::SOUND_OIL_START;
    // The high loop count keeps the pouring sound going through a long pour, unlike the single
    // play of other pourers.
    t.pourLoops = 999;
    t.guideX = 60;
    t.guideY = 0;
    return t;
}
}  // namespace

// Any type other than ABOVE_LIQUID becomes ABOVE_SOLID, so type() returns one of these two values.
OilObj::OilObj(CookHost* cookObj, Act act, int type)
    : TiltPourer(cookObj, std::move(act), -51, -105, oilTiming()),
      _type(type == ABOVE_LIQUID ? ABOVE_LIQUID : ABOVE_SOLID) {}

std::shared_ptr<engine::display::DisplayObject> OilObj::makeBody() {
    auto img =
        std::make_shared<engine::display::Image>(Assets::getAtlasToolS()->getFrame("oil0000"));
    img->setPivot(38, 100);
    return img;
}

void OilObj::makeParticles() {
    _stream = Particles::create("ParticleConfigOil", "oilPs0000");
    if (_stream) _stream->setEmitterPosition(-90, 30);
    bool liquid = _type == ABOVE_LIQUID;
    _splash = Particles::create(
        liquid ? "ParticleConfigOil_liquid_splash" : "ParticleConfigOil_solid_splash", "oilPs0000");
    // The splash sits higher over liquid, at 120 instead of 155.
    if (_splash) _splash->setPosition(-94, liquid ? 120 : 155);
    if (_stream && liquid) {
        _stream->setEndSizeVariance(1.7f);
        _stream->setSpeed(185);
        _stream->setSpeedVariance(108);
    }
}

void OilObj::onRelease() {
    manager::SoundMgr::getInstance().playSound(manager::SOUND_OIL_END);
}

void OilObj::onComplete() {
    manager::SoundMgr::getInstance().playSound(manager::SOUND_OIL_END);
}

}  // namespace game::cook
