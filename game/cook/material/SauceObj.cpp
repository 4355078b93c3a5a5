#include "game/cook/material/SauceObj.h"

#include <numbers>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/OnAdded.h"
#include "game/cook/Particles.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
constexpr float PI = std::numbers::pi_v<float>;
}

engine::Point SauceObj::mouthOf(int type) {
    switch (type) {
        case TYPE_BOTTLE:
            return {0, 145};
        case TYPE_POT:
            return {0, 135};
        case TYPE_VINEGAR:
            return {5, 80};
        default:
            return {5, 115};
    }
}

SauceObj::SauceObj(int type, const std::string& picture, Act act)
    : _type(type), _tName(picture), _act(std::move(act)) {
    OnAdded::call(*this, [this] { draw(); });
}

SauceObj::~SauceObj() = default;

void SauceObj::draw() {
    if (_built || destroyed()) return;
    _built = true;
    auto atlas = Assets::getAtlasToolS();
    auto frames = atlas->getFrames(_tName);
    if (frames.empty()) frames.push_back(atlas->getFrame(_tName + "0000"));
    _clip = std::make_shared<engine::display::MovieClip>(frames, 0);
    _clip->gotoAndStop(0);
    // Turns about a point near its lower end.
    _clip->setPivot(static_cast<float>(static_cast<int>(_clip->imageWidth() / 2)),
                    static_cast<float>(static_cast<int>(_clip->imageHeight() * 3 / 4)));
    setParts(_clip,
             std::make_shared<engine::display::Image>(
                 Assets::getAtlasCookUI()->getFrame("shakeArrow0000")),
             PI / 2, -80, 0);
    addChild(_body);
    addChild(_guide);
    _ps = Particles::create("ParticleConfigSauce", "bubblePs0000");
    if (_ps) {
        _ps->setTouchable(false);
        addChild(_ps);
    }
    setVisible(false);
}

void SauceObj::init(const Rgba& color, int bodyFrame) {
    draw();
    if (destroyed() || _started) return;
    _started = true;
    if (auto bar = ProgressObj::current()) bar->initBar(TOTAL_PROCESS);
    _compCnt = 0;
    _clip->gotoAndStop(bodyFrame);
    if (_ps) {
        Particles::start(_ps.get());
        engine::anim::ParticleColor c{color[0], color[1], color[2], color[3]};
        _ps->setStartColor(c);
        _ps->setEndColor(c);
    }
    startTool(0);
}

void SauceObj::onTouch(const engine::display::Touch& t) {
    auto& j = Juggler::main();
    switch (t.phase()) {
        case TouchPhase::Began:
            _shake.reset();
            _guide->setVisible(false);
            j.removeTweens(_body.get());
            engine::display::tween(j, *_body, TURN).to(props::rotation(*_body), -PI);
            manager::SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
            break;
        case TouchPhase::Moved:
            _p = t.getMovement(this);
            _body->setPosition(_body->x() + _p.x, _body->y() + _p.y);
            break;
        case TouchPhase::Ended:
            j.removeTweens(_body.get());
            engine::display::tween(j, *_body, TURN)
                .to(props::x(*_body), 0)
                .to(props::y(*_body), 0)
                .to(props::rotation(*_body), 0);
            break;
    }
}

void SauceObj::onFrame() {
    if (_shake.step(_p.y)) shake();
}

void SauceObj::shake() {
    auto keep = weak_from_this().lock();
    manager::SoundMgr::getInstance().playSound(manager::SOUND_SAUCE_DROP);
    if (_ps) {
        auto m = mouthOf(_type);
        _ps->setEmitterPosition(_body->x() + m.x, _body->y() + m.y);
        _ps->start(EMIT);
    }
    if (_compCnt >= TOTAL_PROCESS) return;
    ++_compCnt;
    _act(0, static_cast<double>(_compCnt) / TOTAL_PROCESS);
    if (destroyed()) return;
    auto bar = ProgressObj::current();
    bool full = bar ? bar->incBar() : _compCnt == TOTAL_PROCESS;
    if (!full) return;
    if (bar) bar->clearEff();
    _act(1);
    if (destroyed()) return;
    hide();
}

void SauceObj::hide() {
    if (_hiding) return;
    _hiding = true;
    fadeBody();
    engine::display::delayedCall(Juggler::main(), *this, FADE_OUT, [this] { destroy(); });
}

void SauceObj::destroy() {
    if (destroyed()) return;
    _p = {0, 0};
    Particles::stop(_ps.get());
    endTool();
    _clip.reset();
    _ps.reset();
}

void SauceObj::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
