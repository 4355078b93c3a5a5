#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

class GLContext;
class GLLoader;

// The batched OpenGL 3.3 core renderer (shaders kept to what GLES 3.0 also accepts). Quads
// gather in one vertex buffer while texture, blend mode, filter, clip and mask state stay the
// same; a draw call is issued only when one of them changes or at a flush.
//
// A mask of one picture (one quad, outside any other such mask) costs no draw call and breaks
// no batch: each vertex drawn under it carries its place in the mask's picture and the
// fragment shader drops what falls where the picture is transparent. Other masks (several
// pictures, or nested in a one-picture mask) mark the stencil buffer; a render target gets
// its stencil buffer with the first such mask drawn into it.
//
// A batch whose every quad lays its texels one to a pixel, whole texels on whole pixels (axis
// aligned, unscaled in the output, at whole-pixel places) is sampled nearest: each pixel's
// centre falls on a texel's centre, where linear filtering reads that texel alone, so the
// pixels are the same and a software rasteriser skips the filtering.
//
// Each batch is drawn by a shader program holding only what the batch needs (a tint, a
// one-picture mask, a colour matrix, mask marking), chosen from what its quads carry, so the
// choice never splits a batch. A source-over batch of only opaque pictures (or flat quads) at
// full alpha overwrites instead of blending: the same pixels, without reading what lies below.
//
// Textures hold premultiplied pixels; createTexture takes straight RGBA and readTarget /
// readPixels give straight RGBA back. Read the stage back before GLContext::swap: a window's
// pixels are undefined after a swap.
class GLRenderer : public Renderer {
  public:
    // Needs a current GL 3.3 context. Null on failure, with the reason in `error`.
    static std::unique_ptr<GLRenderer> create(std::string* error = nullptr);
    // Drawing to the context's screen framebuffer at its drawable size.
    static std::unique_ptr<GLRenderer> create(GLContext& context, std::string* error = nullptr);
    ~GLRenderer() override;

    // Where the stage goes: a framebuffer (0 = the window) of width x height pixels. The stage is
    // scaled into it keeping its aspect, centred, with black bars.
    void setOutput(unsigned framebuffer, int width, int height);
    // Follows a window's resize.
    void setOutput(const GLContext& context);
    int outputWidth() const { return _outWidth; }
    int outputHeight() const { return _outHeight; }
    // Output pixels per stage unit, and the stage's place in the output (pixels, top-left origin),
    // for the last beginFrame's stage size.
    float stageScale() const { return _scale; }
    Rect stageViewport() const;
    // A point of the output (pixels, top-left origin, as the window reports the mouse) in stage
    // units.
    Point outputToStage(float x, float y) const;

    std::string driverText() const override { return _driverText; }

    TexturePtr createTexture(int width, int height, const uint8_t* rgba) override;
    void updateTexture(Texture& texture, const uint8_t* rgba) override;
    bool supportsTextureRegions() const override { return true; }
    void updateTextureRegion(Texture& texture, int x, int y, int width, int height,
                             const uint8_t* rgba) override;
    TexturePtr allocateTexture(int width, int height) override;
    TexturePtr createCoverageTexture(int width, int height) override;
    void updateCoverageRegion(Texture& texture, int x, int y, int width, int height,
                              const uint8_t* alpha) override;
    RenderTargetPtr createRenderTarget(int width, int height) override;
    bool loadsInBackground() const override { return _loader != nullptr; }
    bool runBetweenFrames(std::function<void()> work) override;
    std::unique_ptr<BackgroundUpload> uploadInBackground(media::Bitmap picture,
                                                         int bandRows) override;
    bool streamsInBackground() const override { return _loader != nullptr; }
    std::unique_ptr<BackgroundUpload> streamInBackground(std::unique_ptr<RowSource> rows,
                                                         int bandRows) override;
    // Pictures given to uploadInBackground go to the GPU on a thread of their own from now on,
    // through a context sharing this one's; false (and the frame's thread sends them) where the
    // driver cannot share.
    bool startLoader(GLContext& context, std::string* error = nullptr);
    // Pictures queued on the loader or being sent.
    int loaderPending() const;
    // A loop that waits for the display between frames says when it does: the loader then works
    // only meanwhile (or while a picture is waited for), so the frame's draws never wait for the
    // driver's lock the loader holds. Otherwise it works whenever it has pictures.
    void setLoaderPaced(bool paced);
    // The frame is sent and the next begins at `nextFrame`; the next frame begins.
    // Meanwhile (at most half the wait) the renderer draws nothing with each kind of batch the
    // scenes may draw, once, so that a software driver makes its code for them there rather
    // than in the frame that first needs one (0.2 to 0.7 ms each: a step's first frame drew five).
    void frameSent(std::chrono::steady_clock::time_point nextFrame);
    void frameBegins();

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

    // Sends the pending batch.
    void flush();

    // What goes to the GPU per corner: a Vertex, its place in the one-picture mask over it,
    // that picture's rectangle in its texture (right < left: no mask), and the texture place
    // and colour of a picture of the same texture drawn over it at the same corners (clear:
    // none).
    struct GpuVertex {
        float x = 0, y = 0, u = 0, v = 0;
        uint32_t rgba = 0xFFFFFFFF;
        float mu = 0, mv = 0;
        float maskRect[4] = {1, 1, 0, 0};
        float ou = 0, ov = 0;
        uint32_t orgba = 0;
    };

    static constexpr int MAX_BATCH_QUADS = 4096;
    // The vertex ring holds this many full batches before its storage is orphaned.
    static constexpr int RING_BATCHES = 4;
    // A box of output pixels as GL counts them, the far edges excluded.
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // Clears of the stage's colour since the renderer was made (tests).
    int stageClears() const { return _stageClears; }
    // Times the vertex ring was orphaned since the renderer was made (tests: not every batch).
    int ringOrphans() const { return _ringOrphans; }
    // Quads laid onto the one before them since the renderer was made (tests).
    int quadsLaidOver() const { return _laidOver; }
    // The kinds of batch made ready between frames so far, and in all (tests).
    size_t kindsWarmed() const { return _kindsWarmed; }
    static size_t warmKindCount();
    // Whether frameSent readies them (on unless turned off: the benchmark's baseline).
    void setWarming(bool on) { _warming = on; }

    // A texture of this many bytes or more, once let go of, is deleted later, outside the frame
    // that let it go: in a loop that waits between frames, in frameSent's wait (at the start of
    // a frame, one a frame, once it has waited FREE_WITHIN_FRAMES frames or the waiting ones
    // hold more than FREE_HELD_BYTES); in one that does not, at the next frame's start, one a
    // frame.
    static constexpr std::size_t FREE_LATER_BYTES = 256 * 1024;
    static constexpr int FREE_WITHIN_FRAMES = 30;
    static constexpr std::size_t FREE_HELD_BYTES = 32u << 20;
    // Textures let go of and not deleted yet (tests).
    int texturesAwaitingFree() const;
    struct Freed;

  private:
    // Uploads into the bound texture in strips of premultiplied rows.
    // True when every pixel sent is opaque.
    bool uploadStrips(int x, int y, int width, int height, const uint8_t* rgba);
    // The same for a coverage texture, bound (null alpha clears).
    void uploadCoverage(int x, int y, int width, int height, const uint8_t* alpha);
    GLRenderer() = default;
    bool init(std::string* error);

    struct MaskLevel {
        struct Quad {
            std::array<Vertex, 4> corners;
            unsigned texture;
        };
        std::vector<Quad> quads;
        bool inShader = false;  // carried by the vertices, not in the stencil
    };
    // The affine map from target units to the mask picture's texture coordinates.
    struct ShaderMask {
        bool on = false;
        unsigned texture = 0;
        float ox = 0, oy = 0;                  // the picture's first corner
        float ia = 0, ib = 0, ic = 0, id = 0;  // target offset -> picture's unit square
        float u0 = 0, v0 = 0, du1 = 0, dv1 = 0, du2 = 0, dv2 = 0;
        float rect[4] = {1, 1, 0, 0};
    };
    struct TargetState {
        RenderTarget* target = nullptr;
        std::vector<Rect> clips;       // each already intersected with the one below
        std::vector<MaskLevel> masks;  // the first maskDepth are in use; the rest kept
        int maskDepth = 0;
        int stencilDepth = 0;      // levels marked in the stencil
        bool writingMask = false;  // the mask's pictures are being recorded
        ShaderMask shaderMask;
    };

    unsigned glTextureOf(const Texture* texture) const;
    void applyTarget();
    void applyScissor();
    void applyStencil();
    void applyBlend(BlendMode mode);
    void setProjection(float sx, float sy, float tx, float ty);
    void drawBatch(const GpuVertex* vertices, int quads, unsigned texture, BlendMode blend,
                   const ColorMatrix* filter, bool maskWrite, unsigned maskTexture, bool tinted,
                   bool exact, bool over);
    // Lays a quad onto the last one of the batch when it lies at the same corners and may be
    // composed with it in one pass; false when it must be a quad of its own.
    bool rideOnLast(const std::array<Vertex, 4>& corners, unsigned texture, BlendMode blend,
                    const std::optional<ColorMatrix>& filter, bool masked);
    // The quad puts one texel of `texture` on each pixel of the target, whole on whole.
    bool texelExact(const std::array<Vertex, 4>& corners, const Texture* texture) const;
    static bool shaderMaskOf(const MaskLevel::Quad& q, ShaderMask& out);
    // Draws the recorded pictures of `level` into the stencil, raising or lowering it.
    void drawMaskQuads(const MaskLevel& level, bool raise);
    void pointAttributes();
    static void resetState(TargetState& state, RenderTarget* target);
    int targetWidth() const;
    int targetHeight() const;

    // The shader programs, by what a batch needs of them (a sum of VARIANT_ bits).
    static constexpr unsigned VARIANT_ONE_PICTURE_MASK = 1, VARIANT_COLOUR_MATRIX = 2,
                              VARIANT_MASK_WRITE = 4, VARIANT_TINT = 8, VARIANT_OVER = 16;
    struct Program {
        unsigned id = 0;
        bool failed = false;
        int uProjection = -1, uMatrix = -1, uOffset = -1;
        unsigned projectionStamp = 0;  // the projection it holds
    };
    // Built the first time a batch needs it; null (reported once) when it does not build.
    Program* program(unsigned variant, std::string* error = nullptr);
    // Now and then in the first frames, draws an empty triangle with the next program whose
    // vertex stage differs from those drawn before, and then clears one pixel of the stage the
    // way a part of it is cleared.
    void warmDriver();
    // A kind of batch as a software driver tells them apart: the program, the blending, the
    // sampling, which sides of the picture (and of the mask's) are a power of two long (0 to 3:
    // the height 1, the width 2), and the stage or a render texture.
    struct WarmKind {
        unsigned variant = 0;
        BlendMode blend = BlendMode::Normal;
        bool exact = false;
        int sides = 0, maskSides = 0;
        bool target = false;
    };
    static const std::vector<WarmKind>& kindsToWarm();
    // Draws nothing with the next kinds of batch until `until`.
    void warmBetweenFrames(std::chrono::steady_clock::time_point until);
    static constexpr std::chrono::milliseconds MAX_WARMING{4};
    size_t _kindsWarmed = 0;
    bool _warming = true;
    unsigned _warmTextures[4] = {};
    RenderTargetPtr _warmTarget;
    // Deletes the textures let go of, oldest first, while each fits before `until` (all: every
    // one).
    void freeTextures(std::chrono::steady_clock::time_point until, bool all);
    // At a frame's start: the oldest, when overdue.
    void freeOverdueTexture();
    std::shared_ptr<Freed> _freed;
    double _freeNsPerByte = 0.15;  // what deleting a byte took, the longest lately
    // The next free part of the vertex ring, given `quads` quads; the index of their first.
    uintptr_t ringPut(const GpuVertex* vertices, int quads);

    std::shared_ptr<bool> _alive;
    std::unique_ptr<GLLoader> _loader;
    std::string _driverText;
    std::array<Program, 32> _programs;
    unsigned _usedProgram = 0;
    float _projection[4] = {1, 1, 0, 0};
    unsigned _projectionStamp = 1;  // programs start with none
    unsigned _vao = 0, _vbo = 0, _ibo = 0, _white = 0, _readFbo = 0, _readColor = 0;
    unsigned _nearest = 0;  // sampler object for texel-exact batches
    bool _nearestBound = false;
    int _framesBegun = 0, _driverWarmed = 0;

    int _maxTextureSize = 2048;
    unsigned _outFbo = 0;
    int _outWidth = 480, _outHeight = 800;
    int _stageWidth = 480, _stageHeight = 800;
    float _scale = 1;
    int _vpX = 0, _vpY = 0, _vpW = 480, _vpH = 800;  // GL viewport of the stage (bottom-left)

    TargetState _stage;
    // The output's stencil is all zero: masks on the stage take their marks away again when
    // they pop, so a frame clears it only after one left marks (or a new output).
    bool _outStencilClear = false;
    TargetState _rt;
    TargetState* _state = &_stage;

    // The stage's clear waits until something would show what lies below: pictures drawn
    // without blending overwrite the pixels they cover, and where such pictures cover the whole
    // stage before anything blends over it (a cooking screen's room and table), nothing is
    // cleared.
    std::vector<PixelBox> _unwritten;  // the stage's parts neither cleared nor drawn over yet
    std::vector<PixelBox> _clearing;
    float _clearColour[4] = {0, 0, 0, 1};
    PixelBox _scissorPx;  // the stage's scissor now
    int _stageClears = 0;
    // Before a batch goes to the stage: clears what is still unwritten when the batch may show
    // any of it that its quads do not certainly overwrite (all of them when `overwrites`).
    void settleClear(const GpuVertex* vertices, int quads, bool overwrites);
    // Clears whatever of the stage is still unwritten.
    void settleAllClear();
    // Clears `box` of the stage to the frame's colour (not counted: callers count).
    void clearStage(const PixelBox& box);

    // The vertex ring: bytes in all, where the next batch goes.
    long _ringBytes = 0, _ringOffset = 0;
    int _ringOrphans = 0;
    int _laidOver = 0;
    std::vector<GpuVertex> _maskRun;
    std::vector<uint8_t> _upload;  // premultiplied pixels on their way to a texture
    static constexpr std::size_t UPLOAD_BYTES = 256 * 1024;

    // The pending batch.
    std::vector<GpuVertex> _vertices;
    unsigned _batchTexture = 0;
    unsigned _batchMaskTexture = 0;  // 0: no quad of the batch is under a one-picture mask
    BlendMode _batchBlend = BlendMode::Normal;
    bool _batchCovers = false;  // every quad of the batch hides what lies below it
    bool _batchTinted = false;  // a corner of the batch is not opaque white
    bool _batchExact = false;   // every quad of the batch is texel-exact
    bool _batchOver = false;    // a quad of the batch carries one laid over it
    bool _lastCarries = false;  // the last quad of the batch does
    std::optional<ColorMatrix> _batchFilter;
};

}  // namespace engine::render
