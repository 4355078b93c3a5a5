#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine::display {

// A display object with children; index = depth (0 is drawn first, at the bottom).
// Adding a child that has another parent moves it; adding an object to itself or to one of
// its descendants is refused. Out-of-range indices are clamped on insertion and give null
// on lookup.
class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildImpl(child, -1);
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        addChildImpl(child, index);
        return child;
    }
    // Returns the removed child (null if it was not a child).
    DisplayObjectPtr removeChild(DisplayObject* child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    // Children from begin to end (inclusive; -1 = the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    DisplayObject* getChildAt(int index) const;
    DisplayObjectPtr childPtrAt(int index) const;
    // First child (direct only) with that name.
    DisplayObject* getChildByName(std::string_view name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    // Removes the child, then inserts it at index in the remaining list (clamped).
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // Stable sort of the children (e.g. by depth each frame).
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    // The object is this container or inside it.
    bool contains(const DisplayObject* obj) const;

    // Clip rectangle in local units; children show and take touches only inside it.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> r) {
        _clipRect = r;
        invalidateBounds();
    }

    // Children that never overlap one another (a list's rows): while their drawn extents lie
    // apart, they are drawn a layer at a time, every child's first child, then every child's
    // second..., so the rows' pictures of one texture batch together; each pixel still gets
    // its own row's pieces in their order, so the picture is the same. Children that draw
    // anything of their own beyond their children, or clip, mask, filter or blend them, or rows
    // that meet, are drawn in the usual order.
    void setChildrenApart(bool on) { _apart = on; }
    bool childrenApart() const { return _apart; }

    // Dispatches a non-bubbling event to this object and every descendant.
    void broadcastEvent(core::Event& e);

    Rect getBounds(const DisplayObject* targetSpace) const override;
    // The union of the children's extents (cached), cut to the clip rectangle.
    Extent localExtent(Rect& out) const override;
    DisplayObject* hitTest(Point local, bool forTouch = true) override;
    bool hitTestGeometricLocal(Point local) const override;
    void render(RenderSupport& support, float alpha) override;
    // Disposes every child too.
    void dispose() override;

  private:
    void addChildImpl(const DisplayObjectPtr& child, int index);
    // The layered drawing of children apart; false (nothing drawn) when they may not be.
    bool renderByLayer(RenderSupport& support, float alpha);
    bool _apart = false;
    std::vector<DisplayObjectContainer*> _rows;  // renderByLayer's scratch, kept
    std::vector<Rect> _rowBoxes;
    std::vector<DisplayObjectPtr> _children;
    std::optional<Rect> _clipRect;
    mutable Rect _extent;
    mutable Extent _extentKind = Extent::None;
};

}  // namespace engine::display
