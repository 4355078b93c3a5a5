/*
 * Turns a kind id into a pourable container: one table row supplies the angles, pivot, delay,
 * sound and particle set that TiltPourer works with. The constructor derives the timings from that
 * row, makeBody and makeParticles build the visible parts, and init may override delay, sound,
 * tint and lifespan before the base init runs. onInit then applies the stored tint, lifespan and
 * splash visibility to particles that may be absent. The kind row is shared and constant, so
 * per-object changes live in the object's own fields and its timing.
 */
#include "game/cook/material/LiquidObj.h"

#include <vector>

#include "engine/display/MovieClip.h"
#include "game/Assets.h"
#include "game/cook/Particles.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
using namespace manager;
// Pivot fraction for the middle of the picture, shared by many rows.
constexpr float C = 0.5f;
// Rows are matched by id, and the first one is the fallback. A null splash or second stream means
// none is created, and an empty tint leaves the stream's configured colours alone. Objects hold
// pointers to these rows, so the table must not change after it is built.
const std::vector<LiquidObj::Kind>& kinds() {
    using K = LiquidObj::Kind;
    using R = LiquidObj::Rgba;
    static const std::vector<K> table = {
        {"water",
         -45,
         -81,
         0.35f,
         C,
         0,
         SOUND_WATER_POUR,
         "ParticleConfig_Liquid_Water",
         "oilPs0000",
         -80,
         25,
         "ParticleConfig_Liquid_Water_splash",
         -100,
         125,
         {},
         false,
         nullptr},
        {"milk",
         -45,
         -81,
         0.35f,
         C,
         0,
         SOUND_WATER_POUR,
         "ParticleConfig_Liquid_Milk",
         "oilPs0000",
         -80,
         25,
         "ParticleConfig_Liquid_Milk_splash",
         -100,
         125,
         {},
         false,
         nullptr},
        {"oyster", -50, -104, 0.35f, C, 0, SOUND_WATER_POUR, "ParticleConfig_Liquid_Milk",
         "oilPs0000", -85, 23, nullptr, 0, 0, R{0.1f, 0, 0, 0.4f}, false, nullptr},
        {"soy",
         -60,
         -105,
         C,
         C,
         0,
         SOUND_WATER_POUR,
         "ParticleConfig_Liquid_Soy",
         "oilPs0000",
         -70,
         25,
         nullptr,
         0,
         0,
         {},
         false,
         nullptr},
        {"cream",
         -45,
         -68,
         0.45f,
         0.45f,
         0.3,
         SOUND_WATER_POUR,
         "ParticleConfig_Liquid_Cream",
         "oilPs0000",
         -65,
         22,
         "ParticleConfig_Liquid_Cream_splash",
         -85,
         105,
         {},
         false,
         nullptr},
        {"yogourmet",
         -45,
         -68,
         0.45f,
         0.45f,
         0.3,
         SOUND_WATER_POUR,
         "ParticleConfig_Liquid_Cream",
         "oilPs0000",
         -65,
         22,
         "ParticleConfig_Liquid_Cream_splash",
         -85,
         105,
         {},
         false,
         nullptr},
        {"wineW",
         -40,
         -100,
         C,
         0.45f,
         0,
         SOUND_WATER_POUR,
         "ParticleConfig_Liquid_WineW",
         "oilPs0000",
         -85,
         25,
         nullptr,
         0,
         0,
         {},
         false,
         nullptr},
        {"rawRice",
         -36,
         -63,
         0.45f,
         C,
         0.4,
         SOUND_PUT_BEAN,
         "ParticleConfig_Liquid_RawRice",
         "rawRicePs0000",
         -70,
         10,
         nullptr,
         0,
         0,
         {},
         false,
         nullptr},
        {"chili", -53, -114, C, C, 0, SOUND_WATER_POUR, "ParticleConfig_Liquid_Milk", "oilPs0000",
         -80, 48, nullptr, 0, 0, R{1, 0, 0, 1}, false, nullptr},
        {"bowl",
         0,
         -45,
         C,
         C,
         0,
         SOUND_DOUGH_MIX_HIGH,
         "ParticleConfig_Liquid_RawRice",
         "rawRicePs0000",
         -120,
         35,
         nullptr,
         0,
         0,
         {},
         true,
         "ParticleConfig_Liquid_RawRiceLiquid"},
        {"bowlS",
         0,
         -45,
         C,
         C,
         0.3,
         SOUND_DOUGH_MIX_HIGH,
         "ParticleConfig_Liquid_Dough",
         "bubblePs0000",
         -95,
         30,
         nullptr,
         0,
         0,
         {},
         true,
         nullptr},
        {"bowl_sauce",
         0,
         -45,
         C,
         C,
         0.3,
         SOUND_DOUGH_MIX_HIGH,
         "ParticleConfig_Liquid_Egg",
         "bubblePs0000",
         -95,
         30,
         nullptr,
         0,
         0,
         {},
         true,
         nullptr},
        {"starchSyrup", -60, -105, C, C, 0.5, SOUND_DOUGH_MIX_HIGH, "ParticleConfig_Liquid_Soy",
         "oilPs0000", -70, 25, nullptr, 0, 0, R{1, 1, 0.8f, 0.3f}, false, nullptr},
    };
    return table;
}
engine::anim::ParticleColor colorOf(const LiquidObj::Rgba& c) {
    return {c[0], c[1], c[2], c[3]};
}
}  // namespace

// Compares the text of the ids, not their pointers. An unknown id gets the water row.
const LiquidObj::Kind& LiquidObj::kindOf(const std::string& id) {
    for (const auto& k : kinds())
        if (id == k.id) return k;
    return kinds().front();
}

// Derives the delayed steps from one delay so that they stay in step: 0.3 gives a report at 0.3,
// done at 0.8 and a splash end lag of 0.6. The splash start and release lags stay at 0.3 whatever
// the delay.
TiltPourer::Timing LiquidObj::timingOf(const Kind& k, double delay) {
    Timing t;
    t.reportDelay = delay;
    t.doneDelay = 0.5 + delay;
    t.splashStartLag = 0.3;
    t.splashReleaseLag = 0.3;
    t.splashEndLag = 0.3 + delay;
    t.selfDestroy = 1.5;
    t.pourSound = k.sound;
    t.pourLoops = 1;
    t.guideX = 50;
    t.guideY = -20;
    return t;
}

// An unknown id takes the water row's settings, yet _type keeps the given id, and so does the
// picture name when no picture is passed. The atlas must therefore still have a frame under that
// name.
LiquidObj::LiquidObj(CookHost* cookObj, Act act, const std::string& type,
                     const std::string& picture)
    : TiltPourer(cookObj, std::move(act), kindOf(type).sRot, kindOf(type).eRot,
                 timingOf(kindOf(type), kindOf(type).delay)),
      _kind(&kindOf(type)),
      _type(type),
      _tName(picture.empty() ? type : picture) {}

std::shared_ptr<engine::display::DisplayObject> LiquidObj::makeBody() {
    auto frames = Assets::getAtlasToolS()->getFrames(_tName);
    // A picture without matching frames is looked up once more as a single frame, so the clip is
    // not built from an empty list.
    if (frames.empty()) frames.push_back(Assets::getAtlasToolS()->getFrame(_tName + "0000"));
    auto clip = std::make_shared<engine::display::MovieClip>(frames, 0);
    clip->gotoAndStop(0);
    // The pivot is cut to whole pixels: a picture 151 wide with fraction 0.35 gives 52.85, so 52.
    // The body turns about this point, so changing it also moves the spout relative to the
    // emitter.
    clip->setPivot(static_cast<float>(static_cast<int>(clip->imageWidth() * _kind->pivotX)),
                   static_cast<float>(static_cast<int>(clip->imageHeight() * _kind->pivotY)));
    return clip;
}

void LiquidObj::makeParticles() {
    _stream = Particles::create(_kind->stream, _kind->streamPic);
    if (_stream) _stream->setEmitterPosition(_kind->streamX, _kind->streamY);
    // The second stream leaves from the same point as the first but uses its own fixed particle
    // picture.
    if (_kind->stream2) {
        _stream2 = Particles::create(_kind->stream2, "oilPs0000");
        if (_stream2) _stream2->setEmitterPosition(_kind->streamX, _kind->streamY);
    }
    if (_kind->splash) {
        _splash = Particles::create(_kind->splash, _kind->streamPic);
        // The splash is placed as a whole object, while the streams above have their emitter moved
        // instead.
        if (_splash) _splash->setPosition(_kind->splashX, _kind->splashY);
    }
    // Starch syrup shares its stream configuration with soy, and these overrides set it apart.
    // Zero variance gives its particles one common launch speed. onInit runs later, so a lifespan
    // passed to init replaces the 0.9 set here.
    if (_stream && _type == STARCHSYRUP) {
        _stream->setSpeed(125);
        _stream->setSpeedVariance(0);
        _stream->setLifespan(0.9f);
        _stream->setRadialAcceleration(-88);
    }
}

// Settings left out do not all behave alike: tint, splash and lifespan are set anew on each call,
// while a delay or sound from an earlier call stays in timing().
void LiquidObj::init(bool showSplash, std::optional<Rgba> tint, double streamLifespan,
                     std::optional<double> delay, const std::string& sound) {
    if (delay) {
        // Rebuilds the whole timing, because several fields depend on the delay: 1.0 gives a
        // report at 1.0, done at 1.5 and a splash end lag of 1.3.
        auto t = timingOf(*_kind, *delay);
        // timingOf puts the kind's sound back, so the current one is carried over.
        t.pourSound = timing().pourSound;
        timing() = t;
    }
    // Comes after the rebuild so that an explicit sound wins over the carried one.
    if (!sound.empty()) timing().pourSound = sound;
    _showSplash = showSplash;
    // The caller's tint comes first, then the kind's; if both are empty, onInit leaves the stream
    // colours as configured.
    _rgb = tint ? tint : _kind->tint;
    _lifespan = streamLifespan;
    TiltPourer::init();
}

void LiquidObj::onInit() {
    if (_stream && _rgb) {
        // Start and end get the same colour so that the tint does not shift over a particle's
        // life.
        _stream->setStartColor(colorOf(*_rgb));
        _stream->setEndColor(colorOf(*_rgb));
    }
    if (_stream && _lifespan != -1) _stream->setLifespan(static_cast<float>(_lifespan));
    if (_splash) _splash->setVisible(_showSplash);
}

void LiquidObj::onDestroy() {
    _rgb.reset();
}

}  // namespace game::cook
