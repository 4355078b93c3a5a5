#include "engine/display/Stage.h"

#include <algorithm>

#include "engine/display/RenderSupport.h"
#include "engine/display/TouchEvent.h"

namespace engine::display {

Stage::Stage(int width, int height, uint32_t color)
    : _width(width), _height(height), _color(color & 0xFFFFFF) {
    _enterFrameList.reserve(64);
}

Stage::~Stage() = default;

void Stage::enqueueTouch(int id, TouchPhase phase, float x, float y) {
    _queue.push_back({id, phase, x, y});
}

void Stage::cancelTouches() {
    _queue.clear();
    releaseTouches();
}

void Stage::releaseTouches() {
    // Listeners may begin, end or release touches meanwhile: take the fingers first.
    std::vector<Touch> cut;
    cut.swap(_active);
    for (auto& t : cut) release(t);
}

void Stage::release(Touch t) {
    t._prevX = t._x;
    t._prevY = t._y;
    t._phase = TouchPhase::Ended;
    t._frame = _frameCount;
    t._cut = true;
    dispatchTouch(t);
}

void Stage::processTouches() {
    // Touches queued by listeners wait for the next frame.
    size_t n = _queue.size();
    for (size_t i = 0; i < n && !_queue.empty(); ++i) {
        Queued q = _queue.front();
        _queue.pop_front();
        processOne(q);
    }
}

void Stage::processOne(const Queued& q) {
    auto it =
        std::find_if(_active.begin(), _active.end(), [&](const Touch& t) { return t._id == q.id; });
    if (q.phase == TouchPhase::Began) {
        if (it != _active.end()) {
            // The finger was cut off before its release: it lets go where it last was.
            Touch cut = *it;
            _active.erase(it);
            release(cut);
        }
        Touch t;
        t._id = q.id;
        t._phase = TouchPhase::Began;
        t._x = t._prevX = q.x;
        t._y = t._prevY = q.y;
        if (touchable()) {
            DisplayObject* target = hitTest(globalToLocal({q.x, q.y}), true);
            if (target) {
                t._target = target;
                t._targetToken = target->token();
            }
        }
        _active.push_back(t);
        it = _active.end() - 1;
    } else {
        if (it == _active.end()) return;  // no began for it: ignore
        it->_prevX = it->_x;
        it->_prevY = it->_y;
        it->_x = q.x;
        it->_y = q.y;
        it->_phase = q.phase;
    }
    it->_frame = _frameCount;
    // Dispatch from a copy: listeners may enqueue, cancel or begin other touches.
    Touch touch = *it;
    if (q.phase == TouchPhase::Ended) _active.erase(it);
    dispatchTouch(touch);
}

void Stage::dispatchTouch(const Touch& touch) {
    if (!touch._target) return;  // began while touch was off, or on nothing
    DisplayObject* target = touch.target();
    TouchEvent e(touch);
    if (target) {
        auto keep = target->keepAlive();
        // Decided before listeners run: the bubbling chain is fixed at dispatch.
        bool reachesStage = target->isDescendantOf(this);
        target->dispatchEvent(e);
        // Stage listeners see every touch, even one whose target has left the stage.
        if (!e.propagationStopped() && !reachesStage) {
            e.retarget();
            dispatchEvent(e);
        }
    } else {
        // The target is gone; the stage still hears of the touch.
        dispatchEvent(e);
    }
}

namespace {
// Display order (pre-order: a parent before its children, then by child index) between two
// objects of one tree, without allocating.
constexpr int MAX_ORDER_DEPTH = 64;
int pathOf(const DisplayObject* o, const DisplayObject* (&path)[MAX_ORDER_DEPTH]) {
    int n = 0;
    for (; o && n < MAX_ORDER_DEPTH; o = o->parent()) path[n++] = o;
    return n;
}
bool drawnBefore(const DisplayObject* a, const DisplayObject* b) {
    if (a == b) return false;
    const DisplayObject* pa[MAX_ORDER_DEPTH];
    const DisplayObject* pb[MAX_ORDER_DEPTH];
    int na = pathOf(a, pa), nb = pathOf(b, pb);
    // From the root down to where the chains part.
    int i = na - 1, j = nb - 1;
    while (i >= 0 && j >= 0 && pa[i] == pb[j]) --i, --j;
    if (i < 0) return true;   // a is an ancestor of b
    if (j < 0) return false;  // b is an ancestor of a
    const auto* parent = pa[i]->parent();
    if (!parent) return a < b;  // different trees: any fixed order
    return parent->getChildIndex(pa[i]) < parent->getChildIndex(pb[j]);
}
}  // namespace

void Stage::registerEnterFrame(DisplayObject& obj) {
    for (const auto& r : _enterFrameRegistry)
        if (r.obj == &obj && r.life.alive()) return;
    _enterFrameRegistry.push_back({&obj, obj.existence()});
}

void Stage::registerEnterFrameBelow(DisplayObject& root) {
    std::vector<DisplayObject*>& stack = _walkStack;
    stack.clear();
    stack.push_back(&root);
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        if (o->enterFrameListenerCount() > 0) registerEnterFrame(*o);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (const auto& ch : c->children()) stack.push_back(ch.get());
    }
}

void Stage::broadcastEnterFrame(double passedTime) {
    // Objects destroyed, gone from the stage or no longer listening leave the registry; they
    // come back when they listen again on the stage or return to it listening.
    std::erase_if(_enterFrameRegistry, [this](const Registered& r) {
        return !r.life.alive() || r.obj->enterFrameListenerCount() == 0 ||
               (r.obj != this && !r.obj->isDescendantOf(this));
    });
    if (_enterFrameRegistry.size() > 1)
        std::sort(
            _enterFrameRegistry.begin(), _enterFrameRegistry.end(),
            [](const Registered& a, const Registered& b) { return drawnBefore(a.obj, b.obj); });
    // Collected first: only objects on the stage at the start get it, and objects that leave
    // the stage meanwhile are skipped.
    _enterFrameList.clear();
    for (const auto& r : _enterFrameRegistry)
        _enterFrameList.push_back({r.obj, r.obj->keepAlive(), r.life});
    core::EnterFrameEvent e(passedTime);
    for (auto& l : _enterFrameList) {
        if (!l.life.alive()) continue;
        if (l.obj != this && !l.obj->isDescendantOf(this)) continue;
        e.retarget();
        l.obj->dispatchEvent(e);
    }
    // Drop the references now rather than at the next frame.
    for (auto& l : _enterFrameList) l.keep.reset();
    _enterFrameList.clear();
}

void Stage::advanceFrame(double passedTime) {
    processTouches();
    broadcastEnterFrame(passedTime);
    ++_frameCount;
}

void Stage::render(render::Renderer& renderer) {
    renderer.beginFrame(_width, _height, _color);
    RenderSupport support(renderer);
    support.setCullRect({0, 0, float(_width), float(_height)});
    // The stage's own transform is the identity; its alpha and blend apply to all.
    DisplayObjectContainer::render(support, alpha());
    renderer.endFrame();
}

DisplayObject* Stage::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local, forTouch)) return hit;
    return this;
}

Rect Stage::getBounds(const DisplayObject* targetSpace) const {
    Matrix m = getTransformationMatrix(targetSpace);
    return m.transformRect({0, 0, static_cast<float>(_width), static_cast<float>(_height)});
}

}  // namespace engine::display
