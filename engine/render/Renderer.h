#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/core/Owner.h"
#include "engine/media/Bitmap.h"
#include "engine/render/Texture.h"

// Renderers that forward to another one test this to forward the texture-region calls too.
#define PELIO_RENDERER_HAS_UPDATE_REGION 1

namespace engine::render {

class RowSource;

enum class BlendMode : uint8_t {
    Auto,    // inherit the parent's mode (Normal at the root)
    None,    // overwrite, alpha included
    Normal,  // premultiplied source-over
    Add,
    Screen,
    Multiply,
    Erase,  // cut the source's alpha out of the target (render textures)
};

// 4x5 colour matrix, row-major, applied to straight (non-premultiplied) RGBA in 0..1;
// the fifth column is an offset in 0..1.
struct ColorMatrix {
    std::array<float, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    static ColorMatrix identity() { return {}; }
    // Adds `amount` (-1..1) to every colour channel.
    static ColorMatrix brightness(float amount);
    // Luminance greyscale.
    static ColorMatrix greyscale();
    // this after other.
    ColorMatrix concat(const ColorMatrix& other) const;
    bool isIdentity() const { return *this == ColorMatrix{}; }
    bool operator==(const ColorMatrix&) const = default;
};

// One corner of a quad, in stage units after the object's transform.
struct Vertex {
    float x = 0, y = 0;          // position
    float u = 0, v = 0;          // texture coordinates 0..1
    uint32_t rgba = 0xFFFFFFFF;  // tint and alpha, straight (not premultiplied), 0xRRGGBBAA
    bool operator==(const Vertex&) const = default;
};

// A picture on its way to the GPU on a thread of the renderer's own. Dropping it drops what it
// made.
class BackgroundUpload {
  public:
    virtual ~BackgroundUpload() = default;
    // Whether take() would not wait.
    virtual bool done() const = 0;
    // The textures, top band first, waiting for them if need be; empty once the renderer is gone.
    virtual std::vector<TexturePtr> take() = 0;
};

// The drawing interface the display list talks to. Quads are batched while texture,
// blend mode, filter, clip and mask state stay the same.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // The GL driver's description; contains "software" for a software rasteriser.
    virtual std::string driverText() const = 0;
    bool isSoftware() const;
    // False for back ends that only keep sizes (no GPU): loaders may then skip decoding pictures
    // and pass null pixels to createTexture.
    virtual bool wantsPixels() const { return true; }

    // Pixels are straight RGBA, row-major, top row first; null leaves the texture transparent.
    virtual TexturePtr createTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void updateTexture(Texture& texture, const uint8_t* rgba) = 0;
    // Replaces width x height pixels of a texture from (x, y) with straight RGBA (null:
    // transparent). Only where supportsTextureRegions(); other renderers ignore it. The batch
    // is not broken for it, so quads batched earlier may show the new pixels: update only a
    // region that nothing drawn so far in the frame reads (a text cell about to be drawn).
    virtual bool supportsTextureRegions() const { return false; }
    virtual void updateTextureRegion(Texture& texture, int x, int y, int width, int height,
                                     const uint8_t* rgba) {
        (void)texture, (void)x, (void)y, (void)width, (void)height, (void)rgba;
    }
    // A transparent texture of white whose alpha alone is kept, one byte a pixel (text's glyph
    // pages: a quarter of an RGBA page), filled by updateCoverageRegion. Where the renderer has
    // no such texture it is an RGBA one.
    virtual TexturePtr createCoverageTexture(int width, int height) {
        return createTexture(width, height, nullptr);
    }
    // Replaces width x height pixels of a texture made by createCoverageTexture from (x, y) with
    // white of these alphas (null: transparent); as updateTextureRegion otherwise.
    virtual void updateCoverageRegion(Texture& texture, int x, int y, int width, int height,
                                      const uint8_t* alpha);
    // A texture whose pixels come later in parts (updateTextureRegion), e.g. a big picture sent
    // over several frames: its storage is made without being cleared, so its pixels mean nothing
    // until written. Parts of whole rows sent top to bottom make it as opaque as the picture.
    virtual TexturePtr allocateTexture(int width, int height) {
        return createTexture(width, height, nullptr);
    }
    virtual RenderTargetPtr createRenderTarget(int width, int height) = 0;
    // Runs `work` on the renderer's own thread, between frames where the frames are paced
    // (work that slows whatever frame it runs beside: giving freed pages back); false, and
    // nothing run, where it has no such thread.
    virtual bool runBetweenFrames(std::function<void()> work) {
        (void)work;
        return false;
    }
    // Whether pictures can be sent there read a few rows at a time as they go (streamInBackground).
    virtual bool streamsInBackground() const { return false; }
    // Sends the rows of `rows` there as they are read, one texture per band of `bandRows` rows
    // (0: one for all of it); null where the renderer cannot. No textures when the rows cannot
    // be read.
    virtual std::unique_ptr<BackgroundUpload> streamInBackground(std::unique_ptr<RowSource> rows,
                                                                 int bandRows) {
        (void)rows, (void)bandRows;
        return nullptr;
    }
    // Whether pictures can be sent on a thread of the renderer's own (uploadInBackground).
    virtual bool loadsInBackground() const { return false; }
    // Sends a picture there, one texture per band of `bandRows` rows (0: one for all of it),
    // each as opaque as its pixels; null where the renderer cannot.
    virtual std::unique_ptr<BackgroundUpload> uploadInBackground(media::Bitmap picture,
                                                                 int bandRows) {
        (void)picture, (void)bandRows;
        return nullptr;
    }

    // A frame onto the stage (target null) or into a render target. The stage is
    // stageWidth x stageHeight units, scaled into the output.
    virtual void beginFrame(int stageWidth, int stageHeight, uint32_t clearRgb) = 0;
    virtual void endFrame() = 0;
    // Redirect drawing (null = back to the stage); a render target keeps its pixels unless
    // cleared.
    virtual void setTarget(RenderTarget* target) = 0;
    virtual void clearTarget(RenderTarget& target, uint32_t rgba) = 0;

    // Corners in the order top-left, top-right, bottom-left, bottom-right of the picture.
    // texture null: a flat quad in the vertex colours.
    virtual void drawQuad(const std::array<Vertex, 4>& corners, const Texture* texture,
                          BlendMode blend, const ColorMatrix* filter) = 0;

    // Clip rectangles in target units; nested clips intersect.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;

    // Masks from a picture's alpha: quads drawn between beginMask and endMask only mark
    // where alpha > 0; later quads show only there until popMask. Masks nest.
    virtual void beginMask() = 0;
    virtual void endMask() = 0;
    virtual void popMask() = 0;

    // Reads a region (stage units, 1 unit per pixel) of the current target as straight RGBA;
    // parts outside the target are white.
    virtual std::vector<uint8_t> readPixels(const Rect& region) = 0;
    virtual std::vector<uint8_t> readTarget(RenderTarget& target) = 0;

    struct Stats {
        int drawCalls = 0;
        int quads = 0;
    };
    const Stats& stats() const { return _stats; }
    void resetStats() { _stats = {}; }

    // Alive while this renderer exists: what keeps a pointer to it checks this first.
    core::LifeToken lifeToken() const { return _life.token(); }

  protected:
    Stats _stats;

  private:
    core::Owner _life;
};

}  // namespace engine::render
