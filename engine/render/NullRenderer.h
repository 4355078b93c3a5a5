#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// A renderer without GL: textures keep only their size, pixels read back white. Counts
// quads and draw calls like a batching renderer would: a draw call starts whenever a quad
// arrives after a change of texture, blend mode, filter, clip, mask state or target.
// With recording on, every operation is kept as text for tests.
class NullRenderer : public Renderer {
  public:
    NullRenderer() = default;

    std::string driverText() const override { return "null renderer"; }
    // Only sizes are kept, so loaders need not decode pictures.
    bool wantsPixels() const override { return false; }
    TexturePtr createTexture(int width, int height, const uint8_t* rgba) override;
    void updateTexture(Texture& texture, const uint8_t* rgba) override;
    // Sizes only: accepted and forgotten, so text shares its pages here too.
    bool supportsTextureRegions() const override { return true; }
    void updateTextureRegion(Texture&, int, int, int, int, const uint8_t*) override {}
    void updateCoverageRegion(Texture&, int, int, int, int, const uint8_t*) override {}
    RenderTargetPtr createRenderTarget(int width, int height) override;

    void beginFrame(int stageWidth, int stageHeight, uint32_t clearRgb) override;
    void endFrame() override;
    void setTarget(RenderTarget* target) override;
    void clearTarget(RenderTarget& target, uint32_t rgba) override;

    void drawQuad(const std::array<Vertex, 4>& corners, const Texture* texture, BlendMode blend,
                  const ColorMatrix* filter) override;

    void pushClip(const Rect& rect) override;
    void popClip() override;
    void beginMask() override;
    void endMask() override;
    void popMask() override;

    std::vector<uint8_t> readPixels(const Rect& region) override;
    std::vector<uint8_t> readTarget(RenderTarget& target) override;

    // One record per operation while recording.
    struct Op {
        enum Kind {
            BeginFrame,
            EndFrame,
            SetTarget,
            ClearTarget,
            Quad,
            PushClip,
            PopClip,
            BeginMask,
            EndMask,
            PopMask
        } kind;
        std::array<Vertex, 4> corners{};
        uint64_t texture = 0;  // uid, 0 = flat
        BlendMode blend = BlendMode::Normal;
        bool filtered = false;
        ColorMatrix filter;
        Rect rect;             // clip rectangle (intersected)
        bool masking = false;  // quad drawn into a mask
        const RenderTarget* target = nullptr;
    };
    void setRecording(bool on) { _recording = on; }
    const std::vector<Op>& ops() const { return _ops; }
    void clearOps() { _ops.clear(); }
    // Quads drawn (not into masks) since the last clearOps.
    std::vector<const Op*> quads() const;

    int clipDepth() const { return static_cast<int>(_clips.size()); }
    int maskDepth() const { return _maskDepth; }
    const RenderTarget* currentTarget() const { return _target; }

  private:
    void breakBatch() { _batchOpen = false; }
    void record(Op op);

    std::vector<Rect> _clips;
    int _maskDepth = 0;
    bool _drawingMask = false;
    const RenderTarget* _target = nullptr;
    bool _batchOpen = false;
    uint64_t _batchTexture = 0;
    BlendMode _batchBlend = BlendMode::Normal;
    bool _batchFiltered = false;
    ColorMatrix _batchFilter;
    bool _batchMasking = false;
    bool _recording = false;
    std::vector<Op> _ops;
};

}  // namespace engine::render
