/*
 * Builds a container out of three stacked clips plus a particle stream, and hands the tilting,
 * counting and timing to TiltPourer. The container type picks one table row at construction, and
 * that row then drives the angles, the layout in makeBody and the emitter in makeParticles. init
 * stores its settings before handing over to the base, and onInit applies them to the stream and
 * the ingredient clip. The body has to exist by then, because onInit uses _mat without a null
 * check.
 */
#include "game/cook/material/LiquidBowlObj.h"

#include <vector>

#include "game/Assets.h"
#include "game/cook/CookHost.h"
#include "game/cook/Particles.h"

namespace game::cook {

namespace {
using L = LiquidBowlObj;
// Objects keep pointers into this table, so it must stay unchanged once built. The first row
// doubles as the fallback of kindOf.
const std::vector<L::Kind>& kinds() {
    static const std::vector<L::Kind> table = {
        {L::C_BOWL, 0, -60, "ParticleConfig_Liquid_Dough_Wide", "bubblePs0000", -40, 60},
        {L::C_POT, 0, -60, "ParticleConfig_Liquid_Dough_Wide", "bubblePs0000", -40, 60},
        {L::C_BOWLS, 0, -45, "ParticleConfig_Liquid_Egg", "bubblePs0000", -55, 40},
        {L::C_CAN, -45, -105, "ParticleConfig_Liquid_Egg", "oilPs0000", -55, 70},
        {L::C_FRYPAN, 0, -20, "ParticleConfig_Liquid_Dough_Wide", "bubblePs0000", -60, 30},
        {L::C_CHUNJANG, -15, -55, "ParticleConfig_Liquid_Chunjang", "bubblePs0000", -50, 40},
        {L::C_STARCH, -20, -50, "ParticleConfig_Liquid_Milk", "bubblePs0000", -40, 20},
        {L::C_CUSTOM, 0, -75, "ParticleConfig_Liquid_Milk", "bubblePs0000", -60, 55},
        {L::C_CUSTOM2, 0, -75, "ParticleConfig_Liquid_Chunjang", "bubblePs0000", -95, 75},
    };
    return table;
}
}  // namespace

// An unknown type such as 42 yields the first row, so containerType() then answers 0, not 42.
const LiquidBowlObj::Kind& LiquidBowlObj::kindOf(int type) {
    for (const auto& k : kinds())
        if (k.type == type) return k;
    return kinds().front();
}

TiltPourer::Timing LiquidBowlObj::timingOf() {
    Timing t;
    t.selfDestroy = 1.5;
    t.guideReturns = false;
    t.guideX = 50;
    t.guideY = -20;
    return t;
}

// The base class is built before _kind is set, hence the separate kindOf lookups for the angles.
LiquidBowlObj::LiquidBowlObj(CookHost* cookObj, Act act, const Rgba& color, int containerType,
                             const std::string& containerName, const std::string& matName,
                             bool autoPour)
    : TiltPourer(cookObj, std::move(act), kindOf(containerType).sRot, kindOf(containerType).eRot,
                 timingOf()),
      _kind(&kindOf(containerType)),
      _color(color),
      _containerName(containerName),
      _matName(matName),
      _auto(autoPour) {}

// Falls back to the single frame prefix + "0000" when no frames match, and to shop 0 without a
// host.
std::shared_ptr<engine::display::MovieClip> LiquidBowlObj::clip(const std::string& prefix) const {
    auto atlas = Assets::getAtlasCook(_cookObj ? _cookObj->shopId() : 0);
    auto frames = atlas->getFrames(prefix);
    if (frames.empty()) frames.push_back(atlas->getFrame(prefix + "0000"));
    auto c = std::make_shared<engine::display::MovieClip>(frames, 0);
    c->gotoAndStop(0);
    return c;
}

std::shared_ptr<engine::display::DisplayObject> LiquidBowlObj::makeBody() {
    _bodySp = std::make_shared<engine::display::Sprite>();
    auto back = clip(_containerName + "B");
    _mat = clip(_matName);
    auto front = clip(_containerName + "F");
    _bodySp->addChild(back);
    _bodySp->addChild(_mat);
    _bodySp->addChild(front);
    float mw = _mat->imageWidth();
    // Offset that centres the ingredient in a width, cut to a whole number: width 101 and
    // ingredient 60 give 20.5, so 20. A wider ingredient gives a negative offset.
    auto centred = [mw](float w) { return static_cast<float>(static_cast<int>((w - mw) / 2)); };
    // Measures at the moment of the call, so the result depends on where the children stand by
    // then.
    auto groupWidth = [this] { return _bodySp->getBounds(_bodySp.get()).width; };
    float mx = 0, my = 0, fx = 0, fy = 0;
    switch (_kind->type) {
        case C_POT:
            mx = 25, my = 40, fx = -8, fy = 50;
            break;
        case C_BOWLS:
            mx = centred(front->imageWidth()), my = 25, fy = 33;
            break;
        case C_CAN:
        case C_FRYPAN:
            // The group's width with the front in place and the ingredient still at 0, 0.
            if (_kind->type == C_CAN)
                fy = -40;
            else
                fx = 8, fy = 53;
            front->setPosition(fx, fy);
            // With a group 200 wide and an ingredient 120 wide, the centred offset is 40; the can
            // then shifts it to 30.
            mx = centred(groupWidth()) - (_kind->type == C_CAN ? 10 : 0);
            my = _kind->type == C_CAN ? 10 : 20;
            break;
        case C_CHUNJANG:
            mx = 8, my = 15, fy = 40;
            break;
        case C_STARCH:
            mx = 10, my = 15, fy = 33;
            break;
        case C_CUSTOM:
            mx = centred(back->imageWidth()), my = 35, fy = 17;
            break;
        case C_CUSTOM2:
            mx = centred(back->imageWidth()) - 5, my = 95, fx = 40, fy = 65;
            break;
        default:
            mx = 10, my = 27, fy = 69;
            break;
    }
    _mat->setPosition(mx, my);
    front->setPosition(fx, fy);
    // Taken after the final placement, since moving a part changes the bounds. Their origin can be
    // negative: a span from -8 to 192 puts the pivot at -8 + 100 = 92.
    auto b = _bodySp->getBounds(_bodySp.get());
    _bodySp->setPivot(b.x + b.width / 2, b.y + b.height / 2);
    return _bodySp;
}

void LiquidBowlObj::makeParticles() {
    _stream = Particles::create(_kind->stream, _kind->streamPic);
    if (_stream) _stream->setEmitterPosition(_kind->emitX, _kind->emitY);
}

// A delay of 0.3 makes the done delay 0.8. The fields are set before the base init because onInit
// reads them.
void LiquidBowlObj::init(double delay, const std::string& sound, double lifespan, int matFrame) {
    timing().reportDelay = delay;
    timing().doneDelay = 0.5 + delay;
    timing().pourSound = sound;
    _lifespan = lifespan;
    _matFrame = matFrame;
    TiltPourer::init();
}

void LiquidBowlObj::onInit() {
    if (_stream) {
        engine::anim::ParticleColor c{_color[0], _color[1], _color[2], _color[3]};
        _stream->setStartColor(c);
        _stream->setEndColor(c);
        if (_lifespan != -1) _stream->setLifespan(static_cast<float>(_lifespan));
    }
    // Undoes the fade left by onUnit, so a repeated init starts with an opaque ingredient.
    _mat->setAlpha(1);
    _mat->gotoAndStop(_matFrame);
}

void LiquidBowlObj::showGuide() {
    if (_guide) _guide->setVisible(true);
}

void LiquidBowlObj::onPourStart() {
    if (_auto) stopTouches();
}

// The cast keeps the division fractional: with a total of 100, unit 25 leaves alpha 0.75 and unit
// 100 leaves 0.
void LiquidBowlObj::onUnit(int n) {
    if (_mat) _mat->setAlpha(1 - static_cast<float>(n) / total());
}

}  // namespace game::cook
