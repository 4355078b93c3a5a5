#include "engine/display/Button.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

namespace engine::display {

Button::Button(render::Frame up, std::optional<render::Frame> down)
    : _up(std::move(up)), _downFrame(std::move(down)) {
    _contents = std::make_shared<Sprite>();
    _background = std::make_shared<Image>(_up);
    _contents->addChild(_background);
    addChild(_contents);
    on<TouchEvent>(
        TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); }, this);
}

void Button::setUpState(render::Frame up) {
    _up = std::move(up);
    if (!_down || !_downFrame) _background->setFrame(_up);
}

void Button::setDownState(std::optional<render::Frame> down) {
    _downFrame = std::move(down);
    _background->setFrame(_down && _downFrame ? *_downFrame : _up);
}

void Button::setEnabled(bool e) {
    if (_enabled == e) return;
    _enabled = e;
    if (!e) setDown(false);
    _contents->setAlpha(e ? 1.0f : _alphaWhenDisabled);
}

void Button::setAlphaWhenDisabled(float a) {
    _alphaWhenDisabled = a;
    if (!_enabled) _contents->setAlpha(a);
}

void Button::setDown(bool down) {
    if (_down == down) return;
    _down = down;
    _background->setFrame(down && _downFrame ? *_downFrame : _up);
    if (down) {
        float s = _scaleWhenDown;
        _contents->setScale(s);
        _contents->setPosition((1 - s) / 2 * _background->imageWidth(),
                               (1 - s) / 2 * _background->imageHeight());
    } else {
        _contents->setScale(1);
        _contents->setPosition(0, 0);
    }
}

void Button::onTouch(TouchEvent& e) {
    const Touch* t = e.getTouch(this);
    if (!t || !_enabled) return;
    Point global{t->globalX(), t->globalY()};
    // Over the button means over its unpressed area.
    auto over = [&] {
        Point local = globalToLocal(global);
        return Rect{0, 0, _background->imageWidth(), _background->imageHeight()}.contains(local) ||
               hitTest(local, false) != nullptr;
    };
    switch (t->phase()) {
        case TouchPhase::Began:
            setDown(true);
            break;
        case TouchPhase::Moved:
            setDown(over());
            break;
        case TouchPhase::Ended: {
            setDown(false);
            if (!t->cut() && over()) dispatchEventWith(core::Event::TRIGGERED, true);
            break;
        }
    }
}

void Button::dispose() {
    setDown(false);
    DisplayObjectContainer::dispose();
}

}  // namespace engine::display
