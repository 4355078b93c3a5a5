/*
 * Turns touch movement into counted shakes and reports each one to the step until the job is full.
 * startShaker() opens the run once, onTouch() moves the body and leaves the last movement in _p,
 * and onFrame() feeds the vertical part of _p to the detector, which decides when shake() runs. A
 * full job leads through hide() to destroy().
 */
#include "game/cook/material/ShakeTool.h"

#include <numbers>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/Particles.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::TouchPhase;
namespace props = engine::display::props;

ShakeTool::ShakeTool(Act act) : _act(std::move(act)) {}

ShakeTool::~ShakeTool() = default;

bool ShakeTool::startShaker(const Rgba& tint) {
    if (destroyed() || _started || !_body) return false;
    _started = true;
    _compCnt = 0;
    if (_ps) {
        Particles::start(_ps.get());
        engine::anim::ParticleColor c{tint[0], tint[1], tint[2], tint[3]};
        _ps->setStartColor(c);
        _ps->setEndColor(c);
    }
    if (auto bar = ProgressObj::current()) bar->initBar(TOTAL_PROCESS);
    startTool(0);
    return true;
}

void ShakeTool::onTouch(const engine::display::Touch& t) {
    auto& j = Juggler::main();
    switch (t.phase()) {
        case TouchPhase::Began:
            _shake.reset();
            _guide->setVisible(false);
            // A return tween from the last release may still be running and would pull the body
            // away from the finger.
            j.removeTweens(_body.get());
            engine::display::tween(j, *_body, TURN)
                .to(props::rotation(*_body), -std::numbers::pi_v<float>);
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

void ShakeTool::onFrame() {
    if (_shake.step(_p.y)) shake();
}

void ShakeTool::shake() {
    // The step's callbacks may drop the last outside reference to the tool, so this one holds it
    // until the method returns.
    auto keep = weak_from_this().lock();
    drip();
    if (_compCnt >= TOTAL_PROCESS) return;
    ++_compCnt;
    // The count is raised first, so the third shake reports 3 / 6 = 0.5.
    _act(0, static_cast<double>(_compCnt) / TOTAL_PROCESS);
    if (destroyed()) return;
    auto bar = ProgressObj::current();
    // With a current bar its answer decides when the job is full; without one the count does.
    bool full = bar ? bar->incBar() : _compCnt == TOTAL_PROCESS;
    if (!full) return;
    if (bar) bar->clearEff();
    _act(1);
    if (destroyed()) return;
    hide();
}

void ShakeTool::hide() {
    if (_hiding) return;
    _hiding = true;
    fadeBody();
    engine::display::delayedCall(Juggler::main(), *this, FADE_OUT, [this] { destroy(); });
}

void ShakeTool::destroy() {
    if (destroyed()) return;
    _p = {0, 0};
    Particles::stop(_ps.get());
    endTool();
    _ps.reset();
}

void ShakeTool::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
