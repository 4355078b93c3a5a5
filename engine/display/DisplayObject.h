#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Geom.h"
#include "engine/render/Renderer.h"

namespace engine::display {

class DisplayObject;
class DisplayObjectContainer;
class Stage;
class RenderSupport;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// A node of the display tree. Objects are shared-owned (std::make_shared); a container
// holds its children, a child knows its parent by plain pointer.
//
// Transform: position, then rotation (radians), then scale (negative mirrors), around the
// pivot: local -> parent = T(x, y) * R(rotation) * S(scaleX, scaleY) * T(-pivotX, -pivotY).
//
// dispose() removes every listener and kills the object's owner token, so tweens, delayed
// calls and listeners tied to it (Tag{.owner = obj->token()}) never run again.
//
// Culling and hit tests trust localExtent(): a superset, in local space, of everything the
// object and its descendants draw and take touches on. Containers cache theirs until something
// below them changes. A subclass whose local rectangle changes calls invalidateBounds(); one
// that draws or takes touches outside it overrides localExtent() (Unknown is never culled).
//
// Enter-frame listeners are kept in a registry on the stage. Add them through the display
// object (addEventListener / on here), not through a plain core::EventDispatcher reference.
class DisplayObject : public core::EventDispatcher,
                      public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

    float x() const { return _x; }
    float y() const { return _y; }
    void setX(float v);
    void setY(float v);
    void setPosition(float x, float y);
    float pivotX() const { return _pivotX; }
    float pivotY() const { return _pivotY; }
    void setPivotX(float v);
    void setPivotY(float v);
    void setPivot(float x, float y);
    // Pivot at the centre of the object's own bounds.
    void alignPivotCenter();
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    void setScaleX(float v);
    void setScaleY(float v);
    void setScale(float v);
    // Radians, kept within -pi..pi.
    float rotation() const { return _rotation; }
    void setRotation(float radians);

    float alpha() const { return _alpha; }
    void setAlpha(float v);  // clamped to 0..1
    bool visible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool v) { _touchable = v; }
    // Shown by a picture that holds it as it is: a traversal leaves it out, while it keeps its
    // visibility, its bounds and its touches. Drawing it by itself (a render texture) still
    // draws it.
    bool inPicture() const { return _inPicture; }
    void setInPicture(bool v) { _inPicture = v; }
    render::BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(render::BlendMode m) { _blendMode = m; }
    // Colour matrix applied to this object and everything under it.
    const std::optional<render::ColorMatrix>& filter() const { return _filter; }
    void setFilter(std::optional<render::ColorMatrix> f) { _filter = std::move(f); }
    // Shows this object only where the mask's pictures are opaque. A mask that is on the
    // stage is placed by its own global transform; otherwise as if it were a child of this
    // object. The mask itself is drawn only into the mask, even when invisible.
    const DisplayObjectPtr& mask() const { return _mask; }
    void setMask(DisplayObjectPtr m) { _mask = std::move(m); }
    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }

    DisplayObjectContainer* parent() const { return _parent; }
    // The stage this object is on, or null.
    Stage* stage() const;
    // The ancestor right below the stage (the game's root), or null when not on a stage.
    DisplayObject* root() const;
    // Topmost ancestor (the object itself when it has no parent).
    const DisplayObject* base() const;
    DisplayObject* base();
    bool isOnStage() const { return stage() != nullptr; }

    // Enter-frame listeners also register the object with its stage (see above).
    uint64_t addEventListener(std::string_view type, Listener fn, const Owner* owner = nullptr);
    template <class E>
    uint64_t on(std::string_view type, std::function<void(E&)> fn, const Owner* owner = nullptr) {
        uint64_t id = core::EventDispatcher::on<E>(type, std::move(fn), owner);
        if (type == core::Event::ENTER_FRAME) noteEnterFrameListener();
        return id;
    }

    enum class Extent : uint8_t {
        None,     // draws and takes touches nowhere (an empty container)
        Some,     // only inside the rectangle given
        Unknown,  // anywhere: never culled or skipped
    };
    // See the class comment; in local space.
    virtual Extent localExtent(Rect& out) const;
    // Something that changes localExtent() of this object (and so of its ancestors) changed.
    void invalidateBounds();
    // This object or one of its ancestors is `ancestor`.
    bool isDescendantOf(const DisplayObject* ancestor) const;

    // Size of the bounds in the parent's space; setting scales the object.
    float width() const;
    float height() const;
    void setWidth(float w);
    void setHeight(float h);

    // Local -> parent.
    const Matrix& transformationMatrix() const;
    // Local -> targetSpace (null: the topmost ancestor, i.e. stage coordinates).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds of this object in targetSpace (null: stage coordinates).
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    Rect bounds() const;  // in the parent's space
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // Touch hit test with a point in local space: the topmost visible, touchable object
    // under it (alpha does not matter), honouring clip rectangles and masks; null if none.
    // forTouch = false ignores visibility and touchability.
    virtual DisplayObject* hitTest(Point local, bool forTouch = true);
    // Geometric test with a stage point: true when it lies on the rectangle of any picture
    // of this object or its descendants, whatever their alpha, visibility or touchability.
    bool hitTestGeometric(Point global) const;
    virtual bool hitTestGeometricLocal(Point local) const;

    void removeFromParent(bool dispose = false);
    virtual void dispose();
    bool disposed() const { return _disposed; }

    // Draws the object's own content; RenderSupport has applied its transform, blend mode
    // and filter already, and `alpha` includes this object's alpha.
    virtual void render(RenderSupport& support, float alpha);
    // Visible, not fully transparent and not scaled to nothing.
    bool hasVisibleArea() const;

    virtual bool isStage() const { return false; }
    std::shared_ptr<void> keepAlive() override;

  protected:
    // Pictures report their rectangle in their own space; containers return false.
    virtual bool getLocalRect(Rect& out) const;
    // For a point in local space: inside the mask (true when there is none).
    bool hitTestMask(Point local) const;

    core::EventDispatcher* bubbleParent() const override;

    // The transform changed: the parent's cached bounds go.
    void transformChanged() {
        _matrixDirty = true;
        if (_parent) invalidateParentBounds();
    }
    void invalidateParentBounds();
    mutable bool _boundsDirty = true;  // containers' cached extent

  private:
    friend class DisplayObjectContainer;
    friend class Stage;
    void setParent(DisplayObjectContainer* p) { _parent = p; }
    void noteEnterFrameListener();
    bool _pendingRemoval = false;  // taken out by removeChildren, events still to come

    float _x = 0, _y = 0, _pivotX = 0, _pivotY = 0, _scaleX = 1, _scaleY = 1, _rotation = 0;
    float _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _inPicture = false;
    bool _disposed = false;
    render::BlendMode _blendMode = render::BlendMode::Auto;
    std::optional<render::ColorMatrix> _filter;
    DisplayObjectPtr _mask;
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    mutable Matrix _matrix;
    mutable bool _matrixDirty = true;
};

}  // namespace engine::display
