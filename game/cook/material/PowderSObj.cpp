#include "game/cook/material/PowderSObj.h"

#include <numbers>
#include <vector>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/OnAdded.h"
#include "game/cook/Particles.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::TouchEvent;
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
    setVisible(false);
    OnAdded::call(*this, [this] { draw(); });
}

PowderSObj::~PowderSObj() = default;

void PowderSObj::draw() {
    if (_built || _destroyed) return;
    _built = true;
    _body = addChild(std::make_shared<engine::display::Image>(
        Assets::getAtlasToolS()->getFrame(std::string(_kind->picture) + "0000")));
    _body->setPivot(static_cast<float>(static_cast<int>(_body->imageWidth() * 0.5f)),
                    static_cast<float>(static_cast<int>(_body->imageHeight() * 0.7f)));
    _body->addEventListener(
        TouchEvent::TOUCH, [this](engine::core::Event& e) { onTouch(e); }, this);
    _guide = addChild(std::make_shared<engine::display::Image>(
        Assets::getAtlasCookUI()->getFrame("shakeArrow0000")));
    _guide->alignPivotCenter();
    _guide->setRotation(PI / 2);
    _guide->setPosition(GUIDE_X, GUIDE_Y);
    _guide->setTouchable(false);
    _guide->setVisible(false);
    _ps = Particles::create("ParticleConfigPowderS", _kind->particle);
    if (_ps) addChild(_ps);
    setVisible(false);
}

bool PowderSObj::guideShown() const {
    return _guide && _guide->visible() && visible();
}

void PowderSObj::init() {
    draw();
    if (_destroyed || _started) return;
    _started = true;
    auto& j = Juggler::main();
    setVisible(true);
    setTouchable(false);
    _compCnt = 0;
    if (_ps) {
        Particles::start(_ps.get());
        const auto& c = _kind->tint;
        _ps->setStartColor({c[0], c[1], c[2], c[3]});
        _ps->setEndColor({c[0], c[1], c[2], c[3]});
    }
    _guide->setVisible(false);
    _body->setRotation(0);
    _body->setAlpha(1);
    _body->setPosition(0, 0);
    engine::display::tween(j, *_body, SLIDE_IN).fromTo(props::x(*_body), 300, 0);
    engine::display::delayedCall(j, *this, TOUCH_AFTER, [this] {
        _guide->setVisible(true);
        setTouchable(true);
    });
    _frameListener = addEventListener(
        engine::core::Event::ENTER_FRAME, [this](engine::core::Event&) { onFrame(); }, this);
    if (auto bar = ProgressObj::current()) bar->initBar(TOTAL_PROCESS);
}

void PowderSObj::onTouch(engine::core::Event& e) {
    const auto* t = static_cast<TouchEvent&>(e).getTouch(_body.get());
    if (!t || _destroyed) return;
    auto& j = Juggler::main();
    switch (t->phase()) {
        case TouchPhase::Began:
            _pourFlag = 0;
            _guide->setVisible(false);
            engine::display::tween(j, *_body, TURN).to(props::rotation(*_body), -PI);
            manager::SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
            break;
        case TouchPhase::Moved:
            _p = t->getMovement(this);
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
    if (_destroyed) return;
    if (_pourFlag == 0) {
        if (_p.y > FLICK_DY) {
            _timer = 0;
            _pourFlag = 1;
        }
        return;
    }
    ++_timer;
    if (_timer >= FLICK_FRAMES) {
        _pourFlag = 0;
        return;
    }
    if (_p.y <= 0) shake();
}

void PowderSObj::shake() {
    auto keep = weak_from_this().lock();
    _pourFlag = 0;
    if (_ps) {
        float dy = _kind->id == CHEESE ? 55.0f : 80.0f;
        _ps->setEmitterPosition(_body->x() + 5, _body->y() + dy);
        _ps->start(0.1);
    }
    if (_compCnt < TOTAL_PROCESS) {
        ++_compCnt;
        _act(0, static_cast<double>(_compCnt) / TOTAL_PROCESS);
        if (_destroyed) return;
        auto bar = ProgressObj::current();
        if (bar) bar->incBar();
        if (_compCnt == TOTAL_PROCESS) {
            if (bar) bar->clearEff();
            _act(1);
            if (_destroyed) return;
            hide();
        }
    }
    manager::SoundMgr::getInstance().playSound(manager::SOUND_POWDER_DROP);
}

void PowderSObj::hide() {
    if (_hiding) return;
    _hiding = true;
    auto& j = Juggler::main();
    engine::display::tween(j, *_body, FADE_OUT).to(props::alpha(*_body), 0);
    engine::display::delayedCall(j, *this, FADE_OUT, [this] { destroy(); });
}

void PowderSObj::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    setVisible(false);
    setTouchable(false);
    _p = {0, 0};
    Particles::stop(_ps.get());
    if (_frameListener) removeEventListener(_frameListener);
    _frameListener = 0;
    Juggler::main().removeByTarget(this);
    cancelOwned();
    removeChildren(0, -1, true);
    _body.reset();
    _guide.reset();
    _ps.reset();
}

void PowderSObj::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
