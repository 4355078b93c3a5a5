/*
 * Turns up-and-down rubbing of a block into counted progress reports. draw builds the parts once,
 * init shows the grater and resets the count, and init2 brings in the block and opens the gate for
 * touches. onTouch moves the block and calls rub, which reports through _act, advances the bar
 * and, when that is full, starts the fade that ends in destroy. _rubbing and _done decide whether
 * a touch counts.
 */
#include "game/cook/material/GraterObj.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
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

GraterObj::GraterObj(CookHost* cookObj, Act act, const std::string& kind)
    : _cookObj(cookObj), _act(std::move(act)), _kind(kind) {
    setVisible(false);
    OnAdded::call(*this, [this] { draw(); });
}

GraterObj::~GraterObj() = default;

std::shared_ptr<engine::display::MovieClip> GraterObj::clipOf(const std::string& prefix) {
    auto atlas = Assets::getAtlasToolS();
    auto frames = atlas->getFrames(prefix);
    // A prefix that yields no frame list falls back to its single picture, so the clip isn't built
    // from an empty list.
    if (frames.empty()) frames.push_back(atlas->getFrame(prefix + "0000"));
    auto c = std::make_shared<engine::display::MovieClip>(frames, 0);
    c->gotoAndStop(0);
    return c;
}

void GraterObj::draw() {
    if (_built || _destroyed) return;
    _built = true;
    _grater = clipOf("grater");
    addChild(_grater);
    _block = clipOf(_kind);
    // With the pivot in the middle, the travel limits in onTouch apply to the block's centre.
    _block->alignPivotCenter();
    _block->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto* t = static_cast<engine::display::TouchEvent&>(e).getTouch(_block.get());
            if (t && !_destroyed) onTouch(*t);
        },
        this);
    addChild(_block);
    _guide = std::make_shared<engine::display::Image>(
        Assets::getAtlasCookUI()->getFrame("shakeArrow0000"));
    _guide->alignPivotCenter();
    _guide->setRotation(std::numbers::pi_v<float> / 2);
    _guide->setPosition(-50, 100);
    _guide->setTouchable(false);
    addChild(_guide);
    bool potato = _kind == POTATO;
    // Potato has its own particle settings and the other kinds share the cheese ones. Cake takes
    // potato's particle picture, while chocolate keeps the cheese picture and gets its brown from
    // the tint in init.
    _ps = Particles::create(potato ? "ParticleConfigGrind_potato" : "ParticleConfigGrind_cheese",
                            potato || _kind == CAKE ? "oilPs0000" : "cheesePs0000");
    if (_ps) {
        _ps->setTouchable(false);
        _ps->setEmitterPosition(40, 180);
        addChild(_ps);
    }
    setVisible(false);
}

void GraterObj::init() {
    draw();
    if (_destroyed) return;
    setVisible(true);
    if (auto bar = ProgressObj::current()) bar->initBar(TOTAL_PROCESS);
    _n = 0;
    _done = false;
    _guide->setVisible(false);
    if (_kind == CHOCO) _tint = Rgba{0.4f, 0.2f, 0.1f, 1};
    if (_kind == CAKE) _tint = Rgba{1, 1, 1, 1};
    if (_ps) {
        if (_tint) {
            engine::anim::ParticleColor c{(*_tint)[0], (*_tint)[1], (*_tint)[2], (*_tint)[3]};
            // Start and end get the same colour, so a particle doesn't change hue during its life.
            // Kinds without a tint keep the colours of their settings.
            _ps->setStartColor(c);
            _ps->setEndColor(c);
        }
        Particles::start(_ps.get());
    }
    _grater->setVisible(true);
    _grater->setAlpha(1);
    _grater->setPosition(0, 0);
    _block->setVisible(false);
    _block->setAlpha(1);
    _block->setPosition(25, 135);
    _block->setTouchable(false);
}

void GraterObj::init2() {
    if (_destroyed || !_built || _done) return;
    _block->setVisible(true);
    _guide->setVisible(true);
    engine::display::tween(Juggler::main(), *_guide, GUIDE_FADE)
        .fromTo(props::alpha(*_guide), 0, 1);
    _block->setTouchable(true);
    _rubbing = true;
}

void GraterObj::onTouch(const engine::display::Touch& t) {
    if (!_rubbing || _done) return;
    if (t.phase() == TouchPhase::Began) {
        _guide->setVisible(false);
        return;
    }
    if (t.phase() != TouchPhase::Moved) return;
    float dy = t.getMovement(this).y;
    // A block at 190 moved by 30 stops at 200, yet dy is still 30 and the move counts. A purely
    // sideways move has dy 0 and doesn't.
    _block->setY(std::clamp(_block->y() + dy, BLOCK_TOP, BLOCK_BOTTOM));
    if (dy != 0) rub();
}

void GraterObj::rub() {
    // Either report below may destroy the grater or release its last owner; this reference keeps
    // the members readable for the checks that follow each call.
    auto keep = weak_from_this().lock();
    if (_ps) _ps->start(EMIT);
    // Reported before the count goes up, so the fractions run from 0 to 199 / 200 = 0.995 and
    // never reach 1; completion is told by code 3 alone.
    _act(2, static_cast<double>(_n) / TOTAL_PROCESS);
    if (_destroyed) return;
    ++_n;
    auto bar = ProgressObj::current();
    // Without a bar the grater's own count decides. Equality is enough, because _done keeps
    // onTouch from calling rub again.
    bool full = bar ? bar->incBar() : _n == TOTAL_PROCESS;
    if (full) {
        _done = true;
        if (bar) bar->clearEff();
        _act(3);
        if (_destroyed) return;
        _block->setVisible(false);
        _block->setTouchable(false);
        auto& j = Juggler::main();
        engine::display::tween(j, *_block, FADE_OUT).to(props::alpha(*_block), 0);
        engine::display::tween(j, *_grater, FADE_OUT).to(props::alpha(*_grater), 0);
        // The parts must outlive their fade, so destruction waits for it. An earlier destroy
        // removes this call along with the others registered on the grater.
        engine::display::delayedCall(j, *this, FADE_OUT, [this] { destroy(); });
    }
    if (_cookObj) _cookObj->playSound(manager::SOUND_PEEL_MAT);
}

void GraterObj::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    _rubbing = false;
    setVisible(false);
    _tint.reset();
    Particles::stop(_ps.get());
    Juggler::main().removeByTarget(this);
    cancelOwned();
    removeChildren(0, -1, true);
    _grater.reset();
    _block.reset();
    _guide.reset();
    _ps.reset();
}

void GraterObj::dispose() {
    // Ends timers and releases the parts before the base class is disposed; after an explicit
    // destroy this call does nothing.
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
