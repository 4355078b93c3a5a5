/*
 * Scrolls by moving an inner sprite that holds the items, so the clip and cull rectangles stay
 * still while the content slides beneath them. initData places the items and measures the range,
 * and init attaches the listeners that make the list move. Touches shift the content directly;
 * onFrame turns that movement into a speed, then glides or eases back once the finger lifts. The
 * position runs from 0 at the start down to _lower at the far end.
 */
#include "game/util/ScrollSprite.h"

#include <cmath>

#include "engine/display/TouchEvent.h"

namespace game::util {

using engine::core::Event;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

ScrollSprite::ScrollSprite() {
    _content = addChild(std::make_shared<engine::display::Sprite>());
}

float ScrollSprite::position() const {
    return _dir == ROW ? _content->x() : _content->y();
}

void ScrollSprite::setPosition1(float v) {
    if (_dir == ROW)
        _content->setX(v);
    else
        _content->setY(v);
}

void ScrollSprite::initData(std::vector<engine::display::DisplayObjectPtr> items, engine::Rect view,
                            int direction, float spacing, bool clip,
                            std::optional<engine::Rect> cullRect) {
    // Earlier items are detached but not disposed here; disposeData does that for the current
    // ones.
    for (auto& old : _items) _content->removeChild(old.get(), false);
    _view = view;
    _dir = direction == COL ? COL : ROW;
    _spacing = spacing;
    _cull = cullRect;
    setClipRect(clip ? std::optional<engine::Rect>(view) : std::nullopt);
    _items = std::move(items);
    for (auto& item : _items) _content->addChild(item);
    // Both steps read the direction, spacing and view set above, so they come last.
    chain();
    update();
}

// The first item keeps its own place and the others follow from it. A spacing above -1 is the
// distance from start to start, not a gap: 120 puts items at 0, 120 and 240. Otherwise each item
// starts where the previous one's size ends.
void ScrollSprite::chain() {
    for (size_t i = 1; i < _items.size(); ++i) {
        auto& prev = *_items[i - 1];
        auto& item = *_items[i];
        float start = _dir == ROW ? prev.x() : prev.y();
        float step = _spacing > -1 ? _spacing : (_dir == ROW ? prev.width() : prev.height());
        if (_dir == ROW)
            item.setX(start + step);
        else
            item.setY(start + step);
    }
}

// May be called again: a nonzero id means the listener is attached, so no second one is added.
void ScrollSprite::init(bool resetPosition) {
    if (!_touchListener) {
        _touchListener = addEventListener(
            TouchEvent::TOUCH,
            [this](Event& e) {
                const auto& t = static_cast<TouchEvent&>(e).touch();
                if (t.phase() == TouchPhase::Began) {
                    _dragging = true;
                    _speed = 0;
                    // The first frame of the drag measures its speed from here.
                    _ref = position();
                } else if (t.phase() == TouchPhase::Moved && _dragging) {
                    auto m = t.getMovement(this);
                    setPosition1(position() + (_dir == ROW ? m.x : m.y));
                    cull();
                } else if (t.phase() == TouchPhase::Ended) {
                    // The speed is left as it is, and onFrame carries the glide on from it.
                    _dragging = false;
                }
            },
            this);
    }
    if (!_frameListener)
        _frameListener = addEventListener(
            Event::ENTER_FRAME, [this](Event&) { onFrame(); }, this);
    _speed = 0;
    if (resetPosition) _content->setPosition(0, 0);
}

// To be called after items change size or visibility, since the range is measured only here. By
// default it also returns to the start; pass false to keep the position.
void ScrollSprite::update(bool reset, bool rechain) {
    if (rechain) chain();
    // Hidden items take no room.
    float extent = 0;
    bool any = false;
    float lo = 0, hi = 0;
    for (auto& item : _items) {
        if (!item->visible()) continue;
        {
            engine::Rect r = item->bounds();
            float a = _dir == ROW ? r.x : r.y, z = a + (_dir == ROW ? r.width : r.height);
            lo = any ? std::min(lo, a) : a;
            hi = any ? std::max(hi, z) : z;
            any = true;
        }
    }
    if (any) extent = hi - lo;
    float view = _dir == ROW ? _view.width : _view.height;
    // A content of 500 in a view of 300 gives -200; one shorter than the view gives 0, so it
    // cannot glide away.
    _lower = std::min(0.0f, -(extent - view));
    if (reset) {
        _speed = 0;
        _content->setPosition(0, 0);
    }
    cull();
}

// Stops the movement but keeps the items and position; zeroed ids let init attach the listeners
// again.
void ScrollSprite::destroy() {
    if (_touchListener) removeEventListener(_touchListener);
    if (_frameListener) removeEventListener(_frameListener);
    _touchListener = _frameListener = 0;
    _dragging = false;
}

void ScrollSprite::disposeData() {
    for (auto& item : _items) {
        _content->removeChild(item.get(), false);
        item->dispose();
    }
    _items.clear();
}

// Hides items outside the cull rectangle, measured in this sprite's own coordinates, through their
// alpha. It overwrites any alpha the caller set, and an item merely touching the edge counts as
// outside.
void ScrollSprite::cull() {
    if (!_cull) return;
    for (auto& item : _items) {
        engine::Rect r = item->getBounds(this);
        bool in = r.x < _cull->x + _cull->width && r.x + r.width > _cull->x &&
                  r.y < _cull->y + _cull->height && r.y + r.height > _cull->y;
        item->setAlpha(in ? 1.0f : 0.0f);
    }
}

void ScrollSprite::onFrame() {
    float p = position();
    if (_dragging) {
        // Speed is the distance moved since the last frame, so holding still before release leaves
        // no glide.
        _speed = p - _ref;
        _ref = p;
    } else if (p < _lower || p > 0) {
        // Pulled past an end: a fifth of the way back each frame.
        const float bound = p < _lower ? _lower : 0;
        if (_dir == ROW) _speed = 0;
        p += (bound - p) * 0.2f;
        // Shrinking by a fifth would never quite arrive: 50 goes to 40, then 32, and under 1 it
        // snaps to the bound.
        if (std::fabs(bound - p) < 1) p = bound;
        setPosition1(p);
        cull();
    } else if (_speed != 0) {
        p += _speed;
        bool clamped = false;
        if (p > 0) {
            p = 0;
            clamped = true;
        } else if (p < _lower) {
            p = _lower;
            clamped = true;
        }
        setPosition1(p);
        // A horizontal list bounces back at a fifth of its speed; a vertical one stops dead.
        if (clamped) _speed = _dir == ROW ? _speed * -0.2f : 0;
        cull();
    }
    if (_speed != 0) {
        _speed *= 0.95f;
        // Friction alone would leave an endless creep, so a speed under 1 ends the glide.
        if (std::fabs(_speed) < 1) _speed = 0;
        cull();
    }
}

}  // namespace game::util
