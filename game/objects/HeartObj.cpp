/*
 * Runs a reward piece through a fixed chain of states. init() places it and picks its launch
 * speed, update() moves it one frame at a time from Waiting to Falling to Landed, and act() hands
 * it to a tween that ends in Idle and reports to the HeartBtn. Both pictures exist from
 * construction on, so one object can be started again with either type.
 */
#include "game/objects/HeartObj.h"

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/HeartBtn.h"

namespace game::objects {

using engine::core::Random;
namespace props = engine::display::props;

HeartObj::HeartObj(HeartBtn& btn) : _btn(btn) {
    draw();
    setVisible(false);
}

void HeartObj::draw() {
    auto atlas = Assets::getAtlas();
    _heart = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("heartObj0000")));
    _coin = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("goldObj0000")));
    for (auto* img : {_heart.get(), _coin.get()})
        img->setPivot(img->imageWidth() / 2, img->imageHeight() / 2);
}

void HeartObj::init(int type, int amount, double x, double y, int waitIndex, double landLine,
                    int levelUpBonus) {
    // Any value other than COIN becomes a heart.
    _type = type == COIN ? COIN : HEART;
    _amount = amount;
    _levelUpBonus = levelUpBonus;
    _px = x;
    _py = y;
    _landLine = landLine;
    _heart->setVisible(_type == HEART);
    _coin->setVisible(_type == COIN);
    _landedCount = LANDED_FRAMES;
    setPosition(static_cast<float>(x), static_cast<float>(y));
    setScale(1);
    Random& r = Random::game();
    // Upwards, stronger the lower the start; a drift toward the middle plus a push aside.
    _vy = -5 - (y / 600.0) * 10 - 3 * r.random();
    // From x = 40 this is 3 to the right; the push of 1 to 2 then goes either way.
    _vx = (240 - x) * 0.015;
    double push = 1 + r.random();
    _vx += r.random() < 0.5 ? -push : push;
    if (waitIndex == 0) {
        _state = State::Falling;
        setVisible(true);
    } else {
        _state = State::Waiting;
        // Index 3 waits 12 updates, and the twelfth already makes the first falling step.
        _wait = 4 * waitIndex;
        setVisible(false);
    }
}

void HeartObj::update() {
    if (_state == State::Waiting) {
        if (--_wait <= 0) {
            _state = State::Falling;
            setVisible(true);
        }
    }
    if (_state == State::Falling) {
        _px += _vx;
        _py += _vy;
        _vy += 0.4;
        setPosition(static_cast<float>(_px), static_cast<float>(_py));
        // The speed test keeps a piece that starts below the line from landing while it still
        // rises.
        if (_py > _landLine && _vy > 0) {
            _state = State::Landed;
            manager::SoundMgr::getInstance().playSound(_type == HEART ? manager::SOUND_HEART
                                                                      : manager::SOUND_COIN);
        }
    }
    if (_state == State::Landed) {
        if (--_landedCount <= 0) act();
    }
}

void HeartObj::act() {
    // Keeps a second call from starting another tween.
    if (_state != State::Landed) return;
    _state = State::Homing;
    float tx = _type == HEART ? 38.0f : 100.0f;
    auto& j = engine::core::Juggler::main();
    // The tween moves only the sprite, so posX() and posY() keep the landing spot.
    engine::display::tween(j, *this, HOME_TIME, engine::core::Ease::InCirc)
        .to(props::x(*this), tx)
        .to(props::y(*this), 38.0f)
        .onComplete([this] {
            manager::SoundMgr::getInstance().playSound(_type == HEART ? manager::SOUND_HEART
                                                                      : manager::SOUND_COIN);
            // Idle comes before upExp(), so the button receives a finished piece whose amount,
            // type and bonus are still readable.
            _state = State::Idle;
            setVisible(false);
            _btn.upExp(*this);
        });
}

}  // namespace game::objects
