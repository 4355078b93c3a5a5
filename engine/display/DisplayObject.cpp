#include "engine/display/DisplayObject.h"

#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/RenderSupport.h"
#include "engine/display/Stage.h"

namespace engine::display {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(float v) {
    _x = v;
    transformChanged();
}
void DisplayObject::setY(float v) {
    _y = v;
    transformChanged();
}
void DisplayObject::setPosition(float x, float y) {
    _x = x;
    _y = y;
    transformChanged();
}
void DisplayObject::setPivotX(float v) {
    _pivotX = v;
    transformChanged();
}
void DisplayObject::setPivotY(float v) {
    _pivotY = v;
    transformChanged();
}
void DisplayObject::setPivot(float x, float y) {
    _pivotX = x;
    _pivotY = y;
    transformChanged();
}
void DisplayObject::alignPivotCenter() {
    Rect b = getBounds(this);
    setPivot(b.x + b.width / 2, b.y + b.height / 2);
}
void DisplayObject::setScaleX(float v) {
    _scaleX = v;
    transformChanged();
}
void DisplayObject::setScaleY(float v) {
    _scaleY = v;
    transformChanged();
}
void DisplayObject::setScale(float v) {
    _scaleX = _scaleY = v;
    transformChanged();
}
void DisplayObject::setRotation(float r) {
    constexpr float PI = std::numbers::pi_v<float>;
    if (!std::isfinite(r)) r = 0;
    if (r < -PI || r > PI) r = std::remainder(r, 2 * PI);
    _rotation = r;
    transformChanged();
}
void DisplayObject::setAlpha(float v) {
    if (!(v >= 0)) v = 0;
    _alpha = v > 1 ? 1 : v;
}

uint64_t DisplayObject::addEventListener(std::string_view type, Listener fn, const Owner* owner) {
    uint64_t id = core::EventDispatcher::addEventListener(type, std::move(fn), owner);
    if (type == core::Event::ENTER_FRAME) noteEnterFrameListener();
    return id;
}

void DisplayObject::noteEnterFrameListener() {
    if (Stage* s = stage()) s->registerEnterFrame(*this);
}

DisplayObject::Extent DisplayObject::localExtent(Rect& out) const {
    if (getLocalRect(out)) return Extent::Some;
    // A bare object draws nothing; a subclass without a rectangle (particles) may draw anywhere.
    return typeid(*this) == typeid(DisplayObject) ? Extent::None : Extent::Unknown;
}

void DisplayObject::invalidateBounds() {
    _boundsDirty = true;
    invalidateParentBounds();
}

void DisplayObject::invalidateParentBounds() {
    // A dirty container's ancestors are dirty too, so the walk stops at the first one.
    for (DisplayObject* p = _parent; p && !p->_boundsDirty; p = p->_parent) p->_boundsDirty = true;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* b = base();
    return b->isStage() ? static_cast<Stage*>(const_cast<DisplayObject*>(b)) : nullptr;
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->_parent && !o->_parent->isStage()) o = o->_parent;
    if (!o->_parent) return nullptr;
    return const_cast<DisplayObject*>(o);
}

const DisplayObject* DisplayObject::base() const {
    const DisplayObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}
DisplayObject* DisplayObject::base() {
    DisplayObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

bool DisplayObject::isDescendantOf(const DisplayObject* ancestor) const {
    if (!ancestor) return false;
    for (const DisplayObject* o = this; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

float DisplayObject::width() const {
    return getBounds(_parent).width;
}
float DisplayObject::height() const {
    return getBounds(_parent).height;
}

void DisplayObject::setWidth(float w) {
    // Scale so the bounds in the parent get this width; from the unscaled size.
    float keep = _scaleX;
    setScaleX(1);
    float actual = width();
    setScaleX(actual != 0 ? w / actual : keep);
}

void DisplayObject::setHeight(float h) {
    float keep = _scaleY;
    setScaleY(1);
    float actual = height();
    setScaleY(actual != 0 ? h / actual : keep);
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (_matrixDirty) {
        float cs = 1, sn = 0;
        if (_rotation != 0) {
            cs = std::cos(_rotation);
            sn = std::sin(_rotation);
        }
        Matrix m;
        m.a = cs * _scaleX;
        m.b = sn * _scaleX;
        m.c = -sn * _scaleY;
        m.d = cs * _scaleY;
        m.tx = _x - m.a * _pivotX - m.c * _pivotY;
        m.ty = _y - m.b * _pivotX - m.d * _pivotY;
        _matrix = m;
        _matrixDirty = false;
    }
    return _matrix;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == _parent && _parent) return transformationMatrix();
    // Up to the topmost ancestor, or to targetSpace if it is an ancestor.
    Matrix up;
    const DisplayObject* o = this;
    for (; o && o != targetSpace; o = o->_parent) up = o->transformationMatrix() * up;
    if (o == targetSpace) return up;  // targetSpace was null or an ancestor
    // Otherwise through the common root: into targetSpace from there.
    Matrix targetUp;
    for (const DisplayObject* t = targetSpace; t; t = t->_parent)
        targetUp = t->transformationMatrix() * targetUp;
    return targetUp.inverted() * up;
}

bool DisplayObject::getLocalRect(Rect&) const {
    return false;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rect local;
    Matrix m = getTransformationMatrix(targetSpace);
    if (getLocalRect(local)) return m.transformRect(local);
    Point p = m.transform(0, 0);
    return {p.x, p.y, 0, 0};
}

Rect DisplayObject::bounds() const {
    return getBounds(_parent);
}

Point DisplayObject::localToGlobal(Point local) const {
    return getTransformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

bool DisplayObject::hitTestMask(Point local) const {
    if (!_mask) return true;
    // A mask on the stage sits where it is; otherwise it sits like a child of ours.
    Point inMask = _mask->isOnStage() ? _mask->globalToLocal(localToGlobal(local))
                                      : _mask->transformationMatrix().inverted().transform(local);
    return _mask->hitTestGeometricLocal(inMask);
}

DisplayObject* DisplayObject::hitTest(Point local, bool forTouch) {
    if (forTouch && (!_visible || !_touchable)) return nullptr;
    if (_mask && !hitTestMask(local)) return nullptr;
    Rect r;
    if (getLocalRect(r) && r.contains(local)) return this;
    return nullptr;
}

bool DisplayObject::hitTestGeometric(Point global) const {
    return hitTestGeometricLocal(globalToLocal(global));
}

bool DisplayObject::hitTestGeometricLocal(Point local) const {
    Rect r;
    return getLocalRect(r) && r.contains(local);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        _parent->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    _disposed = true;
    removeAllEventListeners();
    cancelOwned();
}

void DisplayObject::render(RenderSupport&, float) {}

bool DisplayObject::hasVisibleArea() const {
    return _visible && _alpha > 0 && _scaleX != 0 && _scaleY != 0;
}

core::EventDispatcher* DisplayObject::bubbleParent() const {
    return _parent;
}

std::shared_ptr<void> DisplayObject::keepAlive() {
    return weak_from_this().lock();
}

}  // namespace engine::display
