/*
 * Draws a board, a dough made of two stacked pictures and a pin, then turns finger moves into
 * progress until the dough is flat. _touchCnt links the touch and frame handlers: it is -1 with no
 * finger down, 0 to 2 while a stroke's direction is being sampled and 4 once its axis is fixed.
 * _spinCnt runs on across strokes and alone decides when the roll ends. drawScene() has to come
 * before startOwnAct(), which moves and shows the pictures made there.
 */
#include "game/cook/kit/RollDoughStep.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::core::Juggler;
using engine::display::Touch;
using engine::display::TouchPhase;
namespace props = engine::display::props;

RollDoughStep::RollDoughStep(CookObj& cookObj, std::string name)
    : KitStep(cookObj, std::move(name)) {
    setEnding(Ending::NextScene);
    setFirstActDelay(0.3);
}

// drawScene() reads this together with doughFrames, so a derived step must have settled both
// before the scene is drawn.
std::shared_ptr<engine::render::TextureAtlas> RollDoughStep::doughAtlas() {
    return Assets::getAtlasCook(cook().shopId());
}

void RollDoughStep::drawScene() {
    auto atlas = Assets::getAtlasToolR();
    board = picture(atlas, "woodBoard0000", 240, 545);
    dough = addChild(std::make_shared<engine::display::Sprite>());
    dough->setPosition(240, 535);
    dough->setVisible(false);
    dough->setTouchable(false);
    auto frames = doughAtlas()->getFrames(doughFrames);
    // When the atlas lists fewer than two frames for the prefix, the missing one is asked for by
    // its full name: index 1 becomes "woodDough0001". The fixed "000" suits single-digit indexes
    // only.
    auto frameAt = [&](size_t i) {
        return i < frames.size() ? frames[i]
                                 : doughAtlas()->getFrame(doughFrames + "000" + std::to_string(i));
    };
    doughStart = dough->addChild(std::make_shared<engine::display::Image>(frameAt(0)));
    doughStart->alignPivotCenter();
    doughEnd = dough->addChild(std::make_shared<engine::display::Image>(frameAt(1)));
    doughEnd->alignPivotCenter();
    doughEnd->setAlpha(0);
    pin = picture(atlas, "woodBat0000", 240, 535);
    pin->setVisible(false);
    _actArr = {"roll"};
    if (auto* b = bar()) b->initBar(total);
}

void RollDoughStep::startOwnAct(const std::string& name) {
    // A name this step does not know is reported done at once, so the list moves on instead of
    // waiting for touches.
    if (name != "roll") {
        actionDone(NEXT_ACT_DELAY);
        return;
    }
    if (auto* b = bar()) b->initBar(total);
    _spinCnt = 0;
    _touchCnt = -1;
    _guideGone = false;
    _rolling = true;
    pin->setVisible(true);
    pin->setAlpha(0);
    doughStart->setAlpha(1);
    doughEnd->setAlpha(0);
    dough->setScale(0.7f);
    dough->setVisible(true);
    // The resting height is read before the dough is lifted, because the tween has to bring it
    // back exactly there.
    float y = dough->y();
    dough->setY(y - 100);
    engine::display::tween(Juggler::main(), *dough, 0.3, engine::core::Ease::OutBack)
        .to(props::y(*dough), y);
    cook().showShakeGuide(240, 535, 90);
    // The delay equals the drop's length, so the first touch finds the dough at rest.
    after(0.3, [this] {
        dough->setTouchable(true);
        listen(*dough, [this](const Touch& t) { onTouch(t); });
        _frame = everyFrame([this] { onFrame(); });
    });
}

void RollDoughStep::onTouch(const Touch& t) {
    if (!_rolling) return;
    if (t.phase() == TouchPhase::Began) {
        if (!_guideGone) cook().hideShakeGuide();
        _guideGone = true;
        _touchCnt = 0;
        _moveX = _moveY = 0;
        pin->setPosition(240, 535);
        pin->setRotation(0);
        sfx(manager::SOUND_TOUCH);
    } else if (t.phase() == TouchPhase::Moved) {
        // Measured in the step's space, which the pin is placed in; the dough's own space is
        // scaled and its scale changes during the roll.
        auto m = t.getMovement(this);
        roll(m.x, m.y);
    } else {
        // A finger lifted before the third frame leaves the axis undecided and the pin unseen.
        // Older tweens go first, or a running fade-in would compete with this fade-out.
        _touchCnt = -1;
        Juggler::main().removeTweens(pin.get());
        engine::display::tween(Juggler::main(), *pin, 0.1).to(props::alpha(*pin), 0);
    }
}

void RollDoughStep::onFrame() {
    if (!_rolling || _touchCnt < 0 || _touchCnt > 2) return;
    if (++_touchCnt < 3) return;
    int ax = std::abs(_moveX), ay = std::abs(_moveY);
    const double pi = 3.14159265358979323846;
    double deg = 0;
    // One direction must exceed three times the other to count as straight: sums (4,13) give 13 >
    // 12, so up-down. Sums (5,-6) fail both tests and have opposite signs, so they give the rising
    // diagonal, 2. Sums too small to tell fall back to up-down.
    if (ay > 3 * ax) {
        _dir = 0;
    } else if (ax > 3 * ay) {
        _dir = 1;
        deg = 90;
    } else if (ax > 1 && ay > 1 && _moveX * _moveY < 0) {
        _dir = 2;
        deg = 45;
    } else if (ax > 1 && ay > 1 && _moveX * _moveY > 0) {
        _dir = 3;
        deg = -45;
    } else {
        _dir = 0;
    }
    pin->setRotation(static_cast<float>(deg * pi / 180));
    _touchCnt = 4;
    Juggler::main().removeTweens(pin.get());
    engine::display::tween(Juggler::main(), *pin, 0.1).to(props::alpha(*pin), 1);
}

void RollDoughStep::roll(float dx, float dy) {
    if (_touchCnt >= 0 && _touchCnt < 4) {
        _moveX = static_cast<int>(_moveX + dx);
        _moveY = static_cast<int>(_moveY + dy);
    } else if (_touchCnt == 4) {
        // On a diagonal only dx drives the pin, split equally over both coordinates: dx = 10 on
        // axis 2 shifts it by about (7.07,-7.07).
        constexpr float S = 0.7071f;
        if (_dir == 0) pin->setY(pin->y() + dy);
        if (_dir == 1) pin->setX(pin->x() + dx);
        if (_dir == 2) pin->setPosition(pin->x() + S * dx, pin->y() - S * dx);
        if (_dir == 3) pin->setPosition(pin->x() + S * dx, pin->y() + S * dx);
    }
    ++_spinCnt;
    // 29 steps of 0.01 take the scale from 0.7 to 0.99; with total at 90, the 60 steps after them
    // add up to a full alpha.
    if (_spinCnt < 30)
        dough->setScale(dough->scaleX() + 0.01f);
    else if (_spinCnt < total)
        doughEnd->setAlpha(doughEnd->alpha() + 1.f / 60.f);
    auto* b = bar();
    if (b && b->incBar()) b->incScore();
    if (_spinCnt % 30 == 1) cook().soundWhisk();
    if (_spinCnt < total) return;
    doughEnd->setAlpha(1);
    // Cleared first so that onTouch() ignores the finger's later phases. Its release therefore no
    // longer fades the pin, which is why the fade is started here, after removing any fade-in
    // still running.
    _rolling = false;
    unlisten(*dough);
    dough->setTouchable(false);
    stopFrame(_frame);
    Juggler::main().removeTweens(pin.get());
    fadeOut(*pin, 0.5);
    actionDone(NEXT_ACT_DELAY);
}

}  // namespace game::cook::kit
