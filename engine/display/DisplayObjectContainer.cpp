/*
 * Keeps the ordered child list of a display-tree node and runs events, bounds, hit tests and
 * drawing over it. Adding and removing keep the list, the child's parent pointer and its
 * pending-removal flag in step around events whose listeners may change the tree again, so
 * positions and counts are looked up anew after a dispatch. A cached extent, rebuilt on demand
 * once marked dirty, lets hit tests skip whole subtrees and lets drawing judge whether rows
 * overlap.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/display/RenderSupport.h"
#include "engine/display/Stage.h"

namespace engine::display {

void broadcastTo(const DisplayObjectPtr& root, core::Event& e);

DisplayObjectContainer::DisplayObjectContainer() = default;

// Children are shared-owned and may outlive the container; their plain parent pointers would
// dangle if not cleared here.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : _children) c->setParent(nullptr);
}

void DisplayObjectContainer::addChildImpl(const DisplayObjectPtr& child, int index) {
    if (!child || child.get() == this) return;
    // An ancestor of ours cannot become our child.
    if (isDescendantOf(child.get())) return;
    int n = numChildren();
    if (child->parent() == this && !child->_pendingRemoval) {
        // Only the order changes and no event is sent. The index counts in the list without the
        // child: with three children, re-adding the first gives 2, the end of the remaining two.
        setChildIndex(child.get(), index < 0 ? n - 1 : index);
        return;
    }
    // Already out of its parent's list (removeChildren is telling it): insert it afresh.
    if (child->_pendingRemoval) {
        // Clearing the parent skips the removeChild below, whose list no longer holds the child;
        // clearing the flag makes the removeChildren loop still running leave its parent alone.
        child->setParent(nullptr);
        child->_pendingRemoval = false;
    }
    DisplayObjectPtr keep = child;  // removal from the old parent must not free it
    if (child->parent()) child->parent()->removeChild(child.get());
    // Removal listeners may have changed our own list, so the clamp must use its present size.
    n = numChildren();
    if (index < 0 || index > n) index = n;
    _children.insert(_children.begin() + index, keep);
    keep->setParent(this);
    keep->_pendingRemoval = false;
    invalidateBounds();
    keep->dispatchEventWith(core::Event::ADDED, true);
    if (Stage* s = stage()) {
        s->registerEnterFrameBelow(*keep);
        core::Event e(core::Event::ADDED_TO_STAGE);
        broadcastTo(keep, e);
    }
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i, dispose);
}

// Both events go out while the child is still listed with its parent set, so REMOVED can bubble
// through this container and listeners can still reach the stage.
DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = _children[index];
    child->dispatchEventWith(core::Event::REMOVED, true);
    if (isOnStage()) {
        core::Event e(core::Event::REMOVED_FROM_STAGE);
        broadcastTo(child, e);
    }
    // Listeners may have moved things around: find it again.
    auto it = std::find(_children.begin(), _children.end(), child);
    // When a listener has already taken the child out, its parent pointer may name another
    // container and must be left alone.
    if (it != _children.end()) {
        _children.erase(it);
        child->setParent(nullptr);
        invalidateBounds();
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    int n = numChildren();
    if (end < 0 || end >= n) end = n - 1;
    if (begin < 0) begin = 0;
    if (begin > end) return;
    // Taken out in one erase (linear, not one erase per child); then each, in order, hears
    // of it while it still names us as its parent, and is let go.
    std::vector<DisplayObjectPtr> taken(std::make_move_iterator(_children.begin() + begin),
                                        std::make_move_iterator(_children.begin() + end + 1));
    // The moved-from slots hold null until this erase, so no code that walks the list may run in
    // between.
    _children.erase(_children.begin() + begin, _children.begin() + end + 1);
    invalidateBounds();
    // All are marked before the first event: a listener for one child may re-add a later one, and
    // addChildImpl must know it is in no list although its parent is set.
    for (auto& child : taken) child->_pendingRemoval = true;
    for (auto& child : taken) {
        // A listener may have moved it elsewhere or back among our children meanwhile.
        if (child->parent() == this && child->_pendingRemoval) {
            child->dispatchEventWith(core::Event::REMOVED, true);
            if (child->parent() == this && child->_pendingRemoval && isOnStage()) {
                core::Event e(core::Event::REMOVED_FROM_STAGE);
                broadcastTo(child, e);
            }
        }
        if (child->parent() == this && child->_pendingRemoval) child->setParent(nullptr);
        child->_pendingRemoval = false;
        if (dispose) child->dispose();
    }
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index].get();
}

DisplayObjectPtr DisplayObjectContainer::childPtrAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (auto& c : _children)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

// With A B C D, moving A to 2 leaves B C D, then gives B C A D. The cached extent is a union,
// which order does not affect, so it stays valid.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) return;
    DisplayObjectPtr keep = _children[old];
    _children.erase(_children.begin() + old);
    int n = numChildren();
    if (index < 0) index = 0;
    if (index > n) index = n;
    _children.insert(_children.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    int n = numChildren();
    if (a < 0 || b < 0 || a >= n || b >= n) return;
    std::swap(_children[a], _children[b]);
}

// Children that compare equal keep their order, so ties do not change places. less must be a
// strict weak ordering.
void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    std::stable_sort(
        _children.begin(), _children.end(),
        [&](const DisplayObjectPtr& a, const DisplayObjectPtr& b) { return less(*a, *b); });
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    return obj && obj->isDescendantOf(this);
}

namespace {
// Every object of the subtree, collected before any listener runs.
void collect(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
    // Parents come before their descendants, and the shared pointers keep each object alive until
    // the broadcast ends.
    out.push_back(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get()))
        for (auto& ch : c->children()) collect(ch, out);
}
}  // namespace

// The list is fixed before this object's own dispatch: a descendant that a listener removes still
// hears the event, one it adds is not reached by this broadcast.
void DisplayObjectContainer::broadcastEvent(core::Event& e) {
    std::vector<DisplayObjectPtr> all;
    for (auto& ch : _children) collect(ch, all);
    std::shared_ptr<void> keep = keepAlive();
    e.retarget();
    dispatchEvent(e);
    for (auto& o : all) {
        e.retarget();
        o->dispatchEvent(e);
    }
}

void broadcastTo(const DisplayObjectPtr& root, core::Event& e) {
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(root.get())) {
        c->broadcastEvent(e);
    } else if (root) {
        e.retarget();
        root->dispatchEvent(e);
    }
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (_children.empty()) {
        Point p = getTransformationMatrix(targetSpace).transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    bool any = false;
    float l = 0, t = 0, r = 0, b = 0;
    for (auto& c : _children) {
        Rect cb = c->getBounds(targetSpace);
        // The first child seeds the edges, since starting from zero would pull in the target's
        // origin. Children spanning 10..30 and 50..60 give x 10, width 50.
        if (!any) {
            l = cb.x;
            t = cb.y;
            r = cb.right();
            b = cb.bottom();
            any = true;
        } else {
            l = std::min(l, cb.x);
            t = std::min(t, cb.y);
            r = std::max(r, cb.right());
            b = std::max(b, cb.bottom());
        }
    }
    return {l, t, r - l, b - t};
}

namespace {
// Extents are unions of transformed rectangles in floats: a point on a child's edge may land a
// hair outside. The skip tests keep a margin so they never refuse what a child would take.
bool mayContain(const Rect& r, Point p) {
    // The margin grows with the coordinates, as float error does: x 100, y 200, width 300, height
    // 399 and the 1 sum to 1000, so m is 1.
    const float m = 1e-3f * (1 + std::abs(r.x) + std::abs(r.y) + r.width + r.height);
    return p.x >= r.x - m && p.y >= r.y - m && p.x <= r.right() + m && p.y <= r.bottom() + m;
}
}  // namespace

DisplayObject::Extent DisplayObjectContainer::localExtent(Rect& out) const {
    if (_boundsDirty) {
        Extent kind = Extent::None;
        float l = 0, t = 0, r = 0, b = 0;
        for (const auto& c : _children) {
            Rect cr;
            Extent ck = c->localExtent(cr);
            if (ck == Extent::None) continue;
            if (ck == Extent::Unknown) {
                kind = Extent::Unknown;
                break;
            }
            Rect pr = c->transformationMatrix().transformRect(cr);
            if (kind == Extent::None) {
                l = pr.x, t = pr.y, r = pr.right(), b = pr.bottom();
                kind = Extent::Some;
            } else {
                l = std::min(l, pr.x), t = std::min(t, pr.y);
                r = std::max(r, pr.right()), b = std::max(b, pr.bottom());
            }
        }
        _extent = {l, t, r - l, b - t};
        if (kind != Extent::None && _clipRect) {
            // Nothing shows or takes touches outside the clip.
            if (kind == Extent::Unknown) {
                _extent = *_clipRect;
                kind = Extent::Some;
            } else {
                // With a clip of 0..100, children spanning 80..150 are cut to 80..100, while
                // children at 120..150 leave nothing and give None.
                _extent = _extent.intersection(*_clipRect);
                if (_extent.empty()) kind = Extent::None;
            }
        }
        _extentKind = kind;
        _boundsDirty = false;
    }
    out = _extent;
    return _extentKind;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (_clipRect && !_clipRect->contains(local)) return nullptr;
    Rect extent;
    Extent kind = localExtent(extent);
    if (kind == Extent::None || (kind == Extent::Some && !mayContain(extent, local)))
        return nullptr;
    if (mask() && !hitTestMask(local)) return nullptr;
    // The last child is drawn on top, so the first hit from the end wins. The inverse matrix takes
    // the point into the child's space.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = _children[i].get();
        Point p = c->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c->hitTest(p, forTouch)) return hit;
    }
    return nullptr;
}

bool DisplayObjectContainer::hitTestGeometricLocal(Point local) const {
    // The cached extent is already cut to the clip, so with a clip set it cannot rule the point
    // out and the children are asked.
    Rect extent;
    Extent kind = localExtent(extent);
    // The clip does not bound a geometric test: only the children's own extents do.
    if (!_clipRect &&
        (kind == Extent::None || (kind == Extent::Some && !mayContain(extent, local))))
        return false;
    for (auto& c : _children) {
        Point p = c->transformationMatrix().inverted().transform(local);
        if (c->hitTestGeometricLocal(p)) return true;
    }
    return false;
}

void DisplayObjectContainer::render(RenderSupport& support, float alpha) {
    if (_clipRect) support.pushClip(*_clipRect);
    // renderByLayer refuses before it draws anything, so falling back to the usual order does not
    // draw a child twice.
    if (!_apart || !renderByLayer(support, alpha))
        for (size_t i = 0; i < _children.size(); ++i) support.renderObject(*_children[i], alpha);
    if (_clipRect) support.popClip();
}

bool DisplayObjectContainer::renderByLayer(RenderSupport& support, float alpha) {
    _rows.clear();
    _rowBoxes.clear();
    size_t layers = 0;
    for (const auto& child : _children) {
        // Rows that will not be drawn are passed over before the checks, so a hidden row with a
        // mask does not force the usual order.
        if (!child->hasVisibleArea() || child->inPicture()) continue;
        auto* row = dynamic_cast<DisplayObjectContainer*>(child.get());
        // The row's own render() is not called from here, only its children are drawn, so effects
        // on the row as a whole rule this path out.
        if (!row || row->mask() || row->filter() || row->clipRect() ||
            row->blendMode() != render::BlendMode::Auto)
            return false;
        Rect extent;
        const Extent kind = row->localExtent(extent);
        if (kind == Extent::None) continue;
        if (kind != Extent::Some) return false;
        // Pixels are those whose centres a quad covers: rows that only touch share none.
        const Rect box = row->transformationMatrix().transformRect(extent);
        for (const Rect& other : _rowBoxes)
            if (other.intersects(box)) return false;
        _rows.push_back(row);
        _rowBoxes.push_back(box);
        layers = std::max(layers, row->_children.size());
    }
    // Rows holding a0 a1 and b0 b1 b2 draw as a0 b0 a1 b1 b2; a shorter row drops out once its
    // children run out.
    for (size_t k = 0; k < layers; ++k)
        for (DisplayObjectContainer* row : _rows)
            if (k < row->_children.size()) support.renderChildOf(*row, *row->_children[k], alpha);
    return true;
}

void DisplayObjectContainer::dispose() {
    // Indexed, with the size read anew each turn, so a list that changes while a child is disposed
    // leaves no dangling iterator.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->dispose();
    DisplayObject::dispose();
}

}  // namespace engine::display
