/*
 * Stands in for a drawing backend by tracking clip, mask, target and batch state without producing
 * pixels. Each state change closes the open batch, and drawQuad compares a quad with that batch to
 * decide whether it counts as a new draw call. The counting runs whether or not recording is on;
 * recording only adds an Op to a list that grows across frames until clearOps.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace engine::render {

namespace {
class NullTexture : public Texture {
  public:
    NullTexture(int w, int h) : Texture(w, h) {}
};
class NullTarget : public RenderTarget {
  public:
    NullTarget(int w, int h) : RenderTarget(w, h) {}
};
}  // namespace

TexturePtr NullRenderer::createTexture(int width, int height, const uint8_t*) {
    // Negative sizes become 0, so a texture object is returned for them too.
    return std::make_shared<NullTexture>(std::max(0, width), std::max(0, height));
}

void NullRenderer::updateTexture(Texture&, const uint8_t*) {}

RenderTargetPtr NullRenderer::createRenderTarget(int width, int height) {
    return std::make_shared<NullTarget>(std::max(0, width), std::max(0, height));
}

void NullRenderer::record(Op op) {
    if (_recording) _ops.push_back(op);
}

// Drops clips, masks and target left over from the frame before; recorded operations and _stats
// are not reset here.
void NullRenderer::beginFrame(int, int, uint32_t) {
    _clips.clear();
    _maskDepth = 0;
    _drawingMask = false;
    _target = nullptr;
    breakBatch();
    record({Op::BeginFrame});
}

void NullRenderer::endFrame() {
    breakBatch();
    record({Op::EndFrame});
}

void NullRenderer::setTarget(RenderTarget* target) {
    // Setting the current target again keeps the batch open, though the operation is still
    // recorded.
    if (target != _target) breakBatch();
    _target = target;
    Op op{Op::SetTarget};
    op.target = target;
    record(op);
}

void NullRenderer::clearTarget(RenderTarget& target, uint32_t) {
    breakBatch();
    Op op{Op::ClearTarget};
    op.target = &target;
    record(op);
}

void NullRenderer::drawQuad(const std::array<Vertex, 4>& corners, const Texture* texture,
                            BlendMode blend, const ColorMatrix* filter) {
    uint64_t uid = texture ? texture->uid() : 0;
    // An identity filter counts as none, so such quads batch with unfiltered ones.
    bool filtered = filter && !filter->isIdentity();
    // Three like quads, a pushClip and a fourth like quad give 4 quads and 2 draw calls.
    // _batchFilter is compared only when both are filtered, so a value left from an older batch
    // does no harm.
    bool same = _batchOpen && _batchTexture == uid && _batchBlend == blend &&
                _batchFiltered == filtered && (!filtered || _batchFilter == *filter) &&
                _batchMasking == _drawingMask;
    if (!same) {
        ++_stats.drawCalls;
        _batchOpen = true;
        _batchTexture = uid;
        _batchBlend = blend;
        _batchFiltered = filtered;
        if (filtered) _batchFilter = *filter;
        _batchMasking = _drawingMask;
    }
    ++_stats.quads;
    if (_recording) {
        Op op{Op::Quad};
        op.corners = corners;
        op.texture = uid;
        op.blend = blend;
        op.filtered = filtered;
        if (filtered) op.filter = *filter;
        op.masking = _drawingMask;
        op.target = _target;
        // With no clip pushed, rect keeps its default value.
        if (!_clips.empty()) op.rect = _clips.back();
        _ops.push_back(op);
    }
}

void NullRenderer::pushClip(const Rect& rect) {
    breakBatch();
    // Each entry is already cut by those below it, so back() is the whole effective clip and
    // popping restores the outer one.
    Rect r = _clips.empty() ? rect : _clips.back().intersection(rect);
    _clips.push_back(r);
    Op op{Op::PushClip};
    op.rect = r;
    record(op);
}

void NullRenderer::popClip() {
    breakBatch();
    // A pop with no clip left changes no clip, but still breaks the batch and is recorded.
    if (!_clips.empty()) _clips.pop_back();
    record({Op::PopClip});
}

void NullRenderer::beginMask() {
    breakBatch();
    _drawingMask = true;
    ++_maskDepth;
    record({Op::BeginMask});
}

void NullRenderer::endMask() {
    breakBatch();
    // Ends drawing into the mask only; the mask still counts in _maskDepth until popMask.
    _drawingMask = false;
    record({Op::EndMask});
}

void NullRenderer::popMask() {
    breakBatch();
    if (_maskDepth > 0) --_maskDepth;
    record({Op::PopMask});
}

std::vector<uint8_t> NullRenderer::readPixels(const Rect& region) {
    size_t w = region.width > 0 ? static_cast<size_t>(region.width) : 0;
    size_t h = region.height > 0 ? static_cast<size_t>(region.height) : 0;
    // Four bytes a pixel, all 255: a 10 x 5 region gives 200 bytes, and a zero or negative side
    // gives an empty vector.
    return std::vector<uint8_t>(w * h * 4, 255);
}

std::vector<uint8_t> NullRenderer::readTarget(RenderTarget& target) {
    return std::vector<uint8_t>(static_cast<size_t>(target.width()) * target.height() * 4, 255);
}

// The pointers lead into _ops, so they hold only until another operation is recorded or clearOps
// is called.
std::vector<const NullRenderer::Op*> NullRenderer::quads() const {
    std::vector<const Op*> out;
    for (auto& op : _ops)
        if (op.kind == Op::Quad && !op.masking) out.push_back(&op);
    return out;
}

}  // namespace engine::render
