/*
 * Carries the transform, blend mode and filter of the object being drawn down the display tree and
 * turns rectangles into quads for the renderer. renderObject culls, then renderObjectAt sets the
 * state, draws the mask, lets the object render itself and puts the state back; drawRect reads
 * that state. Alpha is not part of it but is passed down and multiplied on the way. pushClip and
 * popClip must be paired, since the depth picks the saved cull rectangle.
 */
#include "engine/display/RenderSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"

namespace engine::display {

// Alpha is clamped and rounded: 0xFF8000 at 0.5 gives 127.5, rounded to 128, so the result is
// 0xFF800080.
uint32_t packColor(uint32_t rgb, float alpha) {
    float a = std::clamp(alpha, 0.0f, 1.0f);
    uint32_t ai = static_cast<uint32_t>(std::lround(a * 255.0f));
    return ((rgb & 0xFFFFFF) << 8) | ai;
}

RenderSupport::RenderSupport(render::Renderer& renderer, const Matrix& base)
    : _renderer(renderer), _matrix(base) {}

void RenderSupport::setCullRect(const Rect& target) {
    _culling = true;
    _cull = target;
}

void RenderSupport::renderObject(DisplayObject& obj, float parentAlpha) {
    if (!obj.hasVisibleArea() || obj.inPicture()) return;
    Matrix m = _matrix * obj.transformationMatrix();
    if (_culling) {
        Rect extent;
        DisplayObject::Extent kind = obj.localExtent(extent);
        if (kind == DisplayObject::Extent::None) {
            ++_culled;
            return;
        }
        // Only an extent of this kind can be tested; other objects are drawn without a test.
        if (kind == DisplayObject::Extent::Some) {
            // A unit of margin: filtering may touch the pixel next to an edge.
            Rect b = m.transformRect(extent);
            Rect grown{b.x - 1, b.y - 1, b.width + 2, b.height + 2};
            if (!grown.intersects(_cull)) {
                ++_culled;
                return;
            }
        }
    }
    renderObjectAt(obj, m, parentAlpha);
}

// The parent's blend mode, filter and mask are not applied, and the parent itself is not tested
// for culling.
void RenderSupport::renderChildOf(DisplayObject& parent, DisplayObject& child, float parentAlpha) {
    const float alpha = parentAlpha * parent.alpha();
    if (alpha <= 0) return;
    const Matrix saved = _matrix;
    _matrix = _matrix * parent.transformationMatrix();
    renderObject(child, alpha);
    _matrix = saved;
}

void RenderSupport::renderObjectAt(DisplayObject& obj, const Matrix& toTarget, float parentAlpha) {
    float alpha = parentAlpha * obj.alpha();
    // Returns before any state is changed, so the mask of an invisible object is not drawn either.
    if (alpha <= 0) return;

    // Saved on the C++ stack: no allocation per object.
    Matrix savedMatrix = _matrix;
    render::BlendMode savedBlend = _blend;
    bool savedHasFilter = _hasFilter;
    render::ColorMatrix savedFilter;
    const auto& filter = obj.filter();
    if (filter) {
        // Copied only when the object has a filter, as _filterValue is not replaced otherwise.
        savedFilter = _filterValue;
        // The parent's filter applies after the child's.
        _filterValue = _hasFilter ? _filterValue.concat(*filter) : *filter;
        // A product that cancels out counts as no filter, so filter() gives null.
        _hasFilter = !_filterValue.isIdentity();
    }

    _matrix = toTarget;
    // Auto keeps the blend mode inherited from the parent.
    if (obj.blendMode() != render::BlendMode::Auto) _blend = obj.blendMode();

    DisplayObject* mask = obj.mask().get();
    if (mask) drawMask(*mask, _matrix);
    obj.render(*this, alpha);
    if (mask) {
        _renderer.popMask();
        --_maskDepth;
    }

    _matrix = savedMatrix;
    _blend = savedBlend;
    if (filter) _filterValue = savedFilter;
    _hasFilter = savedHasFilter;
}

// Calls the mask's render directly, so the mask's own blend mode, filter and mask play no part.
// _filterValue needs no saving here: objects drawn below the mask put it back themselves.
void RenderSupport::drawMask(DisplayObject& mask, const Matrix& maskeeMatrix) {
    Matrix saved = _matrix;
    render::BlendMode savedBlend = _blend;
    bool savedHasFilter = _hasFilter;
    // A mask on the stage is placed by its global transform (the base matrix is the stage's
    // own space only when rendering the stage); otherwise it moves with the masked object.
    if (mask.isOnStage())
        _matrix = mask.getTransformationMatrix(nullptr);
    else
        _matrix = maskeeMatrix * mask.transformationMatrix();
    _blend = render::BlendMode::Normal;
    _hasFilter = false;
    _renderer.beginMask();
    ++_maskDepth;
    // The mask shape is drawn whatever its own visibility and alpha.
    mask.render(*this, 1.0f);
    _renderer.endMask();
    _matrix = saved;
    _blend = savedBlend;
    _hasFilter = savedHasFilter;
}

void RenderSupport::drawRect(const Rect& r, const render::Texture* texture, const Rect& uv,
                             uint32_t rgb, float alpha) {
    uint32_t c = packColor(rgb, alpha);
    const Matrix& m = _matrix;
    std::array<render::Vertex, 4> q;
    Point p0 = m.transform(r.x, r.y), p1 = m.transform(r.right(), r.y),
          p2 = m.transform(r.x, r.bottom()), p3 = m.transform(r.right(), r.bottom());
    // Corner order is top left, top right, bottom left, bottom right.
    q[0] = {p0.x, p0.y, uv.x, uv.y, c};
    q[1] = {p1.x, p1.y, uv.right(), uv.y, c};
    q[2] = {p2.x, p2.y, uv.x, uv.bottom(), c};
    q[3] = {p3.x, p3.y, uv.right(), uv.bottom(), c};
    _renderer.drawQuad(q, texture,
                       _blend == render::BlendMode::Auto ? render::BlendMode::Normal : _blend,
                       filter());
}

void RenderSupport::pushClip(const Rect& local) {
    Rect r = _matrix.transformRect(local);
    // Deeper than MAX_CULL_DEPTH the cull rectangle stays as it was, which is wider than need be
    // and so only skips fewer objects. The renderer still gets each clip.
    if (_culling && _clipDepth < MAX_CULL_DEPTH) {
        _cullStack[size_t(_clipDepth)] = _cull;
        // Kept a unit wider than the clip: the scissor rounds to whole pixels.
        Rect grown{r.x - 1, r.y - 1, r.width + 2, r.height + 2};
        Rect cut = _cull.intersection(grown);
        _cull = cut.empty() ? Rect{_cull.x, _cull.y, 0, 0} : cut;
    }
    ++_clipDepth;
    _renderer.pushClip(r);
}

void RenderSupport::popClip() {
    if (_clipDepth > 0) {
        --_clipDepth;
        // The depth is lowered first, so this reads the slot the matching push wrote: a push at
        // depth 0 fills slot 0, and the pop back to 0 restores it.
        if (_culling && _clipDepth < MAX_CULL_DEPTH) _cull = _cullStack[size_t(_clipDepth)];
    }
    _renderer.popClip();
}

}  // namespace engine::display
