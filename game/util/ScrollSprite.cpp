#include "game/util/ScrollSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/display/TouchEvent.h"

namespace game::util {

using engine::display::TouchEvent;
using engine::display::TouchPhase;

ScrollSprite::ScrollSprite() : _content(std::make_shared<engine::display::Sprite>()) {
    addChild(_content);
}

void ScrollSprite::initData(std::vector<engine::display::DisplayObjectPtr> items, engine::Rect view,
                            int direction, float spacing, bool clip) {
    for (auto& it : _items) _content->removeChild(it.get());
    _items = std::move(items);
    _view = view;
    _dir = direction;
    _spacing = spacing;
    if (clip) setClipRect(view);
    for (size_t i = 0; i < _items.size(); ++i) {
        auto& it = _items[i];
        _content->addChild(it);
        if (i == 0) continue;
        auto& prev = _items[i - 1];
        if (_dir == ROW)
            it->setX(prev->x() + (_spacing > -1 ? _spacing : prev->width()));
        else
            it->setY(prev->y() + (_spacing > -1 ? _spacing : prev->height()));
    }
    update();
}

void ScrollSprite::init(bool resetPosition) {
    if (!_touchId)
        _touchId = addEventListener(
            TouchEvent::TOUCH, [this](engine::core::Event& e) { onTouch(e); }, this);
    if (!_frameId)
        _frameId = addEventListener(
            engine::core::Event::ENTER_FRAME, [this](engine::core::Event&) { onFrame(); }, this);
    _speed = 0;
    if (resetPosition) _content->setPosition(0, 0);
}

void ScrollSprite::update(bool reset) {
    float extent = 0;
    if (!_items.empty()) {
        engine::Rect b = _content->getBounds(_content.get());
        extent = _dir == ROW ? b.x + b.width : b.y + b.height;
    }
    float view = _dir == ROW ? _view.width : _view.height;
    _lower = std::min(0.0f, -(extent - view));
    if (reset) {
        _speed = 0;
        _content->setPosition(0, 0);
    }
}

void ScrollSprite::destroy() {
    if (_touchId) removeEventListener(_touchId);
    if (_frameId) removeEventListener(_frameId);
    _touchId = _frameId = 0;
    _drag = false;
}

void ScrollSprite::disposeData() {
    for (auto& it : _items) _content->removeChild(it.get(), true);
    _items.clear();
}

float ScrollSprite::pos() const {
    return _dir == ROW ? _content->x() : _content->y();
}

void ScrollSprite::setPos(float v) {
    if (_dir == ROW)
        _content->setX(v);
    else
        _content->setY(v);
}

void ScrollSprite::onTouch(engine::core::Event& e) {
    auto* te = dynamic_cast<TouchEvent*>(&e);
    if (!te) return;
    const auto& t = te->touch();
    if (!t.isTouching(_content.get())) return;
    if (t.phase() == TouchPhase::Began) {
        _drag = true;
        _speed = 0;
        _ref = pos();
    } else if (t.phase() == TouchPhase::Moved && _drag) {
        auto m = t.getMovement(this);
        setPos(pos() + (_dir == ROW ? m.x : m.y));
    } else if (t.phase() == TouchPhase::Ended) {
        _drag = false;
    }
}

void ScrollSprite::onFrame() {
    float p = pos();
    if (_drag) {
        _speed = p - _ref;
        _ref = p;
    } else if (p < _lower || p > 0) {
        float target = p < _lower ? _lower : 0;
        if (_dir == ROW) _speed = 0;
        p += (target - p) * 0.2f;
        if (std::fabs(target - p) < 1) p = target;
        setPos(p);
    } else if (_speed != 0) {
        p += _speed;
        if (p > 0 || p < _lower) {
            p = p > 0 ? 0 : _lower;
            _speed = _dir == ROW ? _speed * -0.2f : 0;
        }
        setPos(p);
    }
    if (_speed != 0) {
        _speed *= 0.95f;
        if (std::fabs(_speed) < 1) _speed = 0;
    }
}

}  // namespace game::util
