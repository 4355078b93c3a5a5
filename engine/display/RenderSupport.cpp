#include "engine/display/RenderSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"

namespace engine::display {

uint32_t packColor(uint32_t rgb, float alpha) {
    float a = std::clamp(alpha, 0.0f, 1.0f);
    uint32_t ai = static_cast<uint32_t>(std::lround(a * 255.0f));
    return ((rgb & 0xFFFFFF) << 8) | ai;
}

RenderSupport::RenderSupport(render::Renderer& renderer, const Matrix& base)
    : _renderer(renderer), _matrix(base) {}

void RenderSupport::renderObject(DisplayObject& obj, float parentAlpha) {
    if (!obj.hasVisibleArea()) return;
    renderObjectAt(obj, _matrix * obj.transformationMatrix(), parentAlpha);
}

void RenderSupport::renderObjectAt(DisplayObject& obj, const Matrix& toTarget, float parentAlpha) {
    float alpha = parentAlpha * obj.alpha();
    if (alpha <= 0) return;

    // Saved on the C++ stack: no allocation per object.
    Matrix savedMatrix = _matrix;
    render::BlendMode savedBlend = _blend;
    bool savedHasFilter = _hasFilter;
    render::ColorMatrix savedFilter;
    const auto& filter = obj.filter();
    if (filter) {
        savedFilter = _filterValue;
        // The parent's filter applies after the child's.
        _filterValue = _hasFilter ? _filterValue.concat(*filter) : *filter;
        _hasFilter = !_filterValue.isIdentity();
    }

    _matrix = toTarget;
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
    q[0] = {p0.x, p0.y, uv.x, uv.y, c};
    q[1] = {p1.x, p1.y, uv.right(), uv.y, c};
    q[2] = {p2.x, p2.y, uv.x, uv.bottom(), c};
    q[3] = {p3.x, p3.y, uv.right(), uv.bottom(), c};
    _renderer.drawQuad(q, texture,
                       _blend == render::BlendMode::Auto ? render::BlendMode::Normal : _blend,
                       filter());
}

void RenderSupport::pushClip(const Rect& local) {
    _renderer.pushClip(_matrix.transformRect(local));
}

void RenderSupport::popClip() {
    _renderer.popClip();
}

}  // namespace engine::display
