#include "game/cook/material/PowderSObj.h"

#include <numbers>
#include <vector>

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
constexpr float GUIDE_X = -80, GUIDE_Y = -20;
const std::vector<PowderSObj::Kind>& kinds() {
    static const std::vector<PowderSObj::Kind> table = {
        {PowderSObj::SUGAR, "sugar", {1, 1, 1, 1}, "saltPs0000"},
        {PowderSObj::SALT, "salt", {1, 1, 1, 1}, "saltPs0000"},
        {PowderSObj::BAKING, "baking", {1, 1, 1, 1}, "saltPs0000"},
        {PowderSObj::PEPPER, "pepper", {0, 0, 0, 1}, "pepperPs0000"},
        {PowderSObj::PARSLEY, "parsley", {0, 0.5f, 0, 1}, "saltPs0000"},
        {PowderSObj::CHEESE, "cheeseF", {1, 1, 0, 1}, "saltPs0000"},
        {PowderSObj::SESAME, "sesame", {1, 1, 1, 1}, "sesamePs0000"},
        {PowderSObj::HOTPEPPER, "hotPepperP", {1, 0, 0, 1}, "saltPs0000"},
        {PowderSObj::CINNAMON, "cinnamon", {0.2f, 0, 0, 1}, "saltPs0000"},
        {PowderSObj::BSUGAR, "bSugar", {1, 0.6f, 0, 1}, "saltPs0000"},
    };
    return table;
}
}  // namespace

const PowderSObj::Kind& PowderSObj::kindOf(int id) {
    for (const auto& k : kinds())
        if (k.id == id) return k;
    return kinds()[1];
}

PowderSObj::PowderSObj(int kind, Act act) : _kind(&kindOf(kind)), _act(std::move(act)) {
    OnAdded::call(*this, [this] { draw(); });
}

PowderSObj::~PowderSObj() = default;

void PowderSObj::draw() {
    if (_built || destroyed()) return;
    _built = true;
    auto body = std::make_shared<engine::display::Image>(
        Assets::getAtlasToolS()->getFrame(std::string(_kind->picture) + "0000"));
    body->setPivot(static_cast<float>(static_cast<int>(body->imageWidth() * 0.5f)),
                   static_cast<float>(static_cast<int>(body->imageHeight() * 0.7f)));
    setParts(body,
             std::make_shared<engine::display::Image>(
                 Assets::getAtlasCookUI()->getFrame("shakeArrow0000")),
             PI / 2, GUIDE_X, GUIDE_Y);
    addChild(_body);
    addChild(_guide);
    _ps = Particles::create("ParticleConfigPowderS", _kind->particle);
    if (_ps) addChild(_ps);
}

void PowderSObj::init() {
    draw();
    if (destroyed() || _started) return;
    _started = true;
    _compCnt = 0;
    if (_ps) {
        Particles::start(_ps.get());
        const auto& c = _kind->tint;
        _ps->setStartColor({c[0], c[1], c[2], c[3]});
        _ps->setEndColor({c[0], c[1], c[2], c[3]});
    }
    startTool(0);
    if (auto bar = ProgressObj::current()) bar->initBar(TOTAL_PROCESS);
}

void PowderSObj::onTouch(const engine::display::Touch& t) {
    auto& j = Juggler::main();
    switch (t.phase()) {
        case TouchPhase::Began:
            _shake.reset();
            _guide->setVisible(false);
            engine::display::tween(j, *_body, TURN).to(props::rotation(*_body), -PI);
            manager::SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
            break;
        case TouchPhase::Moved:
            _p = t.getMovement(this);
            _body->setPosition(_body->x() + _p.x, _body->y() + _p.y);
            break;
        case TouchPhase::Ended:
            engine::display::tween(j, *_body, TURN)
                .to(props::x(*_body), 0)
                .to(props::y(*_body), 0)
                .to(props::rotation(*_body), 0);
            break;
    }
}

void PowderSObj::onFrame() {
    if (_shake.step(_p.y)) shake();
}

void PowderSObj::shake() {
    auto keep = weak_from_this().lock();
    if (_ps) {
        float dy = _kind->id == CHEESE ? 55.0f : 80.0f;
        _ps->setEmitterPosition(_body->x() + 5, _body->y() + dy);
        _ps->start(0.1);
    }
    if (_compCnt < TOTAL_PROCESS) {
        ++_compCnt;
        _act(0, static_cast<double>(_compCnt) / TOTAL_PROCESS);
        if (destroyed()) return;
        auto bar = ProgressObj::current();
        if (bar) bar->incBar();
        if (_compCnt == TOTAL_PROCESS) {
            if (bar) bar->clearEff();
            _act(1);
            if (destroyed()) return;
            hide();
        }
    }
    manager::SoundMgr::getInstance().playSound(manager::SOUND_POWDER_DROP);
}

void PowderSObj::hide() {
    if (_hiding) return;
    _hiding = true;
    fadeBody();
    engine::display::delayedCall(Juggler::main(), *this, FADE_OUT, [this] { destroy(); });
}

void PowderSObj::destroy() {
    if (destroyed()) return;
    _p = {0, 0};
    Particles::stop(_ps.get());
    endTool();
    _ps.reset();
}

void PowderSObj::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
