#pragma once

#include <array>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/render/Renderer.h"

namespace engine::display {

class DisplayObject;

// State of one traversal of the display tree: the current transform (local -> target),
// blend mode and filter. Containers call renderObject() for each child; pictures call
// drawRect() with rectangles in their own space.
class RenderSupport {
  public:
    // `base` maps the root's parent space to target units (identity for the stage).
    explicit RenderSupport(render::Renderer& renderer, const Matrix& base = {});

    render::Renderer& renderer() { return _renderer; }
    const Matrix& matrix() const { return _matrix; }
    render::BlendMode blendMode() const { return _blend; }
    // Null when no filter applies.
    const render::ColorMatrix* filter() const { return _hasFilter ? &_filterValue : nullptr; }

    // Draws `obj` with its transform, alpha, blend mode, filter and mask on top of the
    // current state; skips it when it has no visible area.
    void renderObject(DisplayObject& obj, float parentAlpha);
    // Draws `child` of `parent` as drawing `parent` would (its transform and alpha over the
    // current state), without the parent's other children.
    void renderChildOf(DisplayObject& parent, DisplayObject& child, float parentAlpha);
    // Draws `obj` with `toTarget` as its full transform, whether visible or not (render
    // textures draw hidden brushes).
    void renderObjectAt(DisplayObject& obj, const Matrix& toTarget, float parentAlpha);

    // A quad covering `local` (in the current object's space). uv: the texture part drawn,
    // in 0..1. texture null: flat colour.
    void drawRect(const Rect& local, const render::Texture* texture, const Rect& uv, uint32_t rgb,
                  float alpha);

    // A clip rectangle in local units (its bounds in target units are used).
    void pushClip(const Rect& local);
    void popClip();

    // Objects whose extent lies wholly outside `target` (target units; narrowed by clips) are
    // skipped. Off unless set: render textures draw everything they are given.
    void setCullRect(const Rect& target);
    // Objects skipped so far (tests and benchmarks).
    int culled() const { return _culled; }

  private:
    static constexpr int MAX_CULL_DEPTH = 32;
    bool _culling = false;
    Rect _cull;
    std::array<Rect, MAX_CULL_DEPTH> _cullStack{};
    int _clipDepth = 0;
    int _culled = 0;

    void drawMask(DisplayObject& mask, const Matrix& maskeeMatrix);

    render::Renderer& _renderer;
    Matrix _matrix;
    render::BlendMode _blend = render::BlendMode::Normal;
    bool _hasFilter = false;
    render::ColorMatrix _filterValue;
    int _maskDepth = 0;
};

// Packs an 0xRRGGBB colour and an alpha 0..1 into a vertex colour 0xRRGGBBAA.
uint32_t packColor(uint32_t rgb, float alpha);

}  // namespace engine::display
