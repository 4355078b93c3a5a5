/*
 * Supplies TiltPourer with a powder bag's picture, particles and timings. The kind is turned into
 * a lag at construction and not stored, so it affects timing alone.
 */
#include "game/cook/material/PowderObj.h"

#include "game/Assets.h"
#include "game/cook/Particles.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
// One lag drives both the late count and the splash: with 0.9, a frame poured at 2.0 s counts at
// 2.9 s. The splash end lag is 0 because completion has already waited for that lag.
TiltPourer::Timing powderTiming(double lag) {
    TiltPourer::Timing t;
    t.reportDelay = lag;
    t.countLate = true;
    t.doneDelay = -1;
    t.splashStartLag = lag;
    t.splashReleaseLag = lag;
    t.splashEndLag = 0;
    t.streamStopsAtEnd = true;
    t.selfDestroy = 0.5;
    t.pourSound = manager::SOUND_POWDER_POUR;
    t.pourLoops = 1;
    t.guideX = 60;
    t.guideY = -20;
    return t;
}
}  // namespace

// A kind other than POWDER, even an unknown one, gets the short lag of 0.5.
PowderObj::PowderObj(CookHost* cookObj, Act act, const std::string& picture, int kind)
    : TiltPourer(cookObj, std::move(act), -45, -85, powderTiming(lagOf(kind))), _tName(picture) {}

std::shared_ptr<engine::display::DisplayObject> PowderObj::makeBody() {
    auto img = std::make_shared<engine::display::Image>(
        Assets::getAtlasToolS()->getFrame(_tName + "0000"));
    img->alignPivotCenter();
    return img;
}

void PowderObj::makeParticles() {
    _stream = Particles::create("ParticleConfigPowder", "bubblePs0000");
    if (_stream) _stream->setEmitterPosition(-100, 55);
    _splash = Particles::create("ParticleConfigPowder_splash", "bubblePs0000");
    if (_splash) _splash->setPosition(-110, 170);
}

}  // namespace game::cook
