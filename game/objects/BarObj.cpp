/*
 * Builds a bar from a background, a clipped window holding the fill, and two numbers. The fill is
 * never scaled: progress slides it sideways behind the fixed window, and show sets numbers and
 * fill together.
 */
#include "game/objects/BarObj.h"

#include <algorithm>
#include <cmath>

#include "game/Assets.h"

namespace game::objects {

BarObj::BarObj() {
    draw();
}

void BarObj::draw() {
    if (_drawn) return;
    _drawn = true;
    auto atlas = Assets::getPopup();
    auto back =
        addChild(std::make_shared<engine::display::Image>(atlas->getFrame("progressBar0001")));
    back->setTouchable(false);
    _window = addChild(std::make_shared<engine::display::Sprite>());
    _bar = _window->addChild(
        std::make_shared<engine::display::Image>(atlas->getFrame("progressBar0000")));
    _window->setClipRect(engine::Rect{0, 0, _bar->imageWidth(), _bar->imageHeight()});
    _window->setTouchable(false);
    _num = addChild(std::make_shared<NumObj>(6, NumObj::PWS, false, NumObj::RIGNT));
    _num->setPosition(30, 6);
    _max = addChild(std::make_shared<NumObj>(6, NumObj::PWS, false, NumObj::LEFT));
    _max->setPosition(105, 6);
    progress(0);
}

void BarObj::progress(double fraction) {
    // std::clamp would let NaN through into the position; infinity also shows as empty, not full.
    if (!std::isfinite(fraction)) fraction = 0;
    _fraction = std::clamp(fraction, 0.0, 1.0);
    const float w = _bar->imageWidth();
    // With a width of 200, a fraction of 0.25 puts the fill at -150, leaving its last 50 pixels
    // inside the window.
    _bar->setX(static_cast<float>(-w + w * _fraction));
}

void BarObj::setHNum(int n) {
    _num->setNum(n);
}

void BarObj::setHMaxNum(int n) {
    _max->setNum(n);
}

void BarObj::show(int current, int maximum) {
    setHNum(current);
    setHMaxNum(maximum);
    progress(maximum > 0 ? static_cast<double>(current) / maximum : 0.0);
}

}  // namespace game::objects
