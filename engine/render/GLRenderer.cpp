#include "engine/render/GLRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include "engine/render/GLContext.h"
#include "engine/render/GLLoader.h"

namespace engine::render {

static_assert(std::endian::native == std::endian::little, "vertex colours are read as bytes");
static_assert(sizeof(GLRenderer::GpuVertex) == 56, "vertex layout is uploaded as is");

namespace {

// Kept to the common subset of GLSL 3.30 core and GLSL ES 3.00 (swap the version line). Each
// program is this text after a few defines: a software rasteriser runs every test of a shader
// for every fragment, so a batch gets a program with only the tests it needs.
const char* VERSION_LINE = "#version 330 core\n";

// Nothing is drawn in perspective (w is 1 at every corner), so the varyings are interpolated
// straight across the screen: a software rasteriser then skips a divide and a multiply per
// varying per fragment. GLSL ES 3.00 has no such qualifier; there they stay as they are.
const char* INTERPOLATION = R"(
#ifdef GL_ES
#define AFFINE
#else
#define AFFINE noperspective
#endif
)";

const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform vec4 uProjection;
AFFINE out vec2 vTexCoord;
#ifdef TINT
AFFINE out vec4 vColor;
#endif
#ifdef ONE_PICTURE_MASK
layout(location = 3) in vec2 aMask;
layout(location = 4) in vec4 aMaskRect;
AFFINE out vec2 vMask;
flat out vec4 vMaskRect;
#endif
#ifdef OVER
layout(location = 5) in vec2 aOver;
layout(location = 6) in vec4 aOverColor;
AFFINE out vec2 vOver;
AFFINE out vec4 vOverColor;
#endif
void main() {
    vTexCoord = aTexCoord;
#ifdef ONE_PICTURE_MASK
    vMask = aMask;
    vMaskRect = aMaskRect;
#endif
#ifdef OVER
    vOver = aOver;
    vec4 o = aOverColor.wzyx;
    vOverColor = vec4(o.rgb * o.a, o.a);
#endif
#ifdef TINT
    vec4 c = aColor.wzyx;  // 0xRRGGBBAA read as little-endian bytes
    vColor = vec4(c.rgb * c.a, c.a);
#endif
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

const char* FRAGMENT_SHADER = R"(
precision mediump float;
AFFINE in vec2 vTexCoord;
#ifdef TINT
AFFINE in vec4 vColor;
#endif
uniform sampler2D uTexture;
#ifdef ONE_PICTURE_MASK
AFFINE in vec2 vMask;
flat in vec4 vMaskRect;
uniform sampler2D uMaskTexture;
#endif
#ifdef OVER
AFFINE in vec2 vOver;
AFFINE in vec4 vOverColor;
#endif
#ifdef COLOUR_MATRIX
uniform mat4 uMatrix;
uniform vec4 uOffset;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vTexCoord);
#ifdef MASK_WRITE
    // A mask marks where its picture is opaque, whatever the alpha it is drawn with.
    if (t.a < 0.5 / 255.0) discard;
#endif
#ifdef ONE_PICTURE_MASK
    // A one-picture mask carried by the vertices (its place in its texture, and that
    // picture's rectangle there): the quad shows only where the picture is opaque. Quads of
    // the batch under no such mask carry an empty rectangle.
    if (vMaskRect.z >= vMaskRect.x) {
        if (vMask.x < vMaskRect.x || vMask.y < vMaskRect.y || vMask.x > vMaskRect.z ||
            vMask.y > vMaskRect.w || texture(uMaskTexture, vMask).a < 0.5 / 255.0)
            discard;
    }
#endif
#ifdef TINT
    vec4 c = t * vColor;
#else
    vec4 c = t;  // every corner white and opaque
#endif
#ifdef OVER
    // The picture drawn at these very corners right after this one, laid over it here in the
    // same pass, as blending it on top would. Quads with none over them carry a clear colour.
    vec4 o = texture(uTexture, vOver) * vOverColor;
    c = o + c * (1.0 - o.a);
#endif
#ifdef COLOUR_MATRIX
    vec4 s = vec4(c.a > 0.0 ? c.rgb / c.a : vec3(0.0), c.a);
    s = clamp(uMatrix * s + uOffset, 0.0, 1.0);
    c = vec4(s.rgb * s.a, s.a);
#endif
    fragColor = c;
}
)";

class GLHandle {
  public:
    virtual ~GLHandle() = default;
    virtual GLuint glTexture() const = 0;
    // Every pixel known to be opaque.
    virtual bool opaque() const { return false; }
};

}  // namespace

// Big textures let go of, kept until a moment between frames: a software driver's free of one
// gives its pages back to the system there and then (1 to 2.5 ms for an atlas), in whatever
// frame dropped the last owner. Any thread may let one go; the frame's thread deletes them.
struct GLRenderer::Freed {
    struct Entry {
        GLuint id = 0;
        std::size_t bytes = 0;
        int frame = 0;  // frames begun when it was let go
    };
    std::mutex mutex;
    std::deque<Entry> entries;
    std::size_t bytes = 0;
    int frame = 0;   // frames begun
    int sentAt = 0;  // the frame the loop last said it waits after (0: never)
    void put(GLuint id, std::size_t size) {
        std::lock_guard lock(mutex);
        entries.push_back({id, size, frame});
        bytes += size;
    }
};

namespace {

// The driver keeps a deleted texture's storage for as long as its own state still names the
// texture (seconds, or until the screen is left: a freed atlas stayed resident under the next
// one); storage made anew at one pixel goes back at once. No pixels are passed, so no unpack
// setting of a running upload is read.
void deleteTexture(GLuint id) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &id);
}

class GLTexture : public Texture, public GLHandle {
  public:
    GLTexture(int w, int h, GLuint id, std::shared_ptr<bool> alive,
              std::shared_ptr<GLRenderer::Freed> freed)
        : Texture(w, h), _id(id), _alive(std::move(alive)), _freed(std::move(freed)) {}
    ~GLTexture() override {
        if (!_alive || !*_alive || !_id) return;
        const std::size_t bytes =
            std::size_t(width()) * std::size_t(height()) * (_coverage ? 1 : 4);
        if (_freed && bytes >= GLRenderer::FREE_LATER_BYTES)
            _freed->put(_id, bytes);
        else
            deleteTexture(_id);
    }
    GLuint glTexture() const override { return _id; }
    bool opaque() const override { return _opaque; }
    void setOpaque(bool on) { _opaque = on; }
    // One byte a pixel: the alpha of white (createCoverageTexture).
    bool coverage() const { return _coverage; }
    void setCoverage() { _coverage = true; }

    // A texture filled in parts: a part of whole rows right below those sent so far. Once every
    // row is in, the texture is as opaque as they were; any other part ends the count.
    void startParts() { _rowsSent = 0, _partsOpaque = true; }
    void partSent(int x, int y, int width, int height, bool opaque) {
        if (_rowsSent < 0) return;
        if (x != 0 || width != this->width() || y != _rowsSent) {
            _rowsSent = -1;
            return;
        }
        _rowsSent += height;
        _partsOpaque = _partsOpaque && opaque;
        if (_rowsSent == this->height()) {
            _opaque = _partsOpaque;
            _rowsSent = -1;
        }
    }
    bool inParts() const { return _rowsSent >= 0; }

  private:
    GLuint _id;
    std::shared_ptr<bool> _alive;
    std::shared_ptr<GLRenderer::Freed> _freed;
    bool _opaque = false;
    bool _coverage = false;
    int _rowsSent = -1;  // -1: not being filled in parts
    bool _partsOpaque = true;
};

// The depth-stencil buffer comes with the first mask drawn into it: most targets never take
// one, and a buffer the size of the target costs as much to make as its picture.
class GLRenderTarget : public RenderTarget, public GLHandle {
  public:
    GLRenderTarget(int w, int h, GLuint tex, GLuint fbo, std::shared_ptr<bool> alive)
        : RenderTarget(w, h), _tex(tex), _fbo(fbo), _alive(std::move(alive)) {}
    ~GLRenderTarget() override {
        if (_alive && *_alive) {
            glDeleteFramebuffers(1, &_fbo);
            if (_stencil) glDeleteRenderbuffers(1, &_stencil);
            glDeleteTextures(1, &_tex);
        }
    }
    GLuint glTexture() const override { return _tex; }
    GLuint fbo() const { return _fbo; }
    bool hasStencil() const { return _stencil != 0; }
    // Makes the depth-stencil buffer, cleared, on this target's framebuffer, which is bound.
    void addStencil() {
        if (_stencil) return;
        glGenRenderbuffers(1, &_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  _stencil);
        clearStencil();
    }
    // Clears the depth-stencil buffer where there is one (the framebuffer bound).
    void clearStencil() const {
        if (!_stencil) return;
        glDisable(GL_SCISSOR_TEST);
        glClearStencil(0);
        glClearDepth(1);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // What a clear of the whole target clears besides its picture.
    GLbitfield stencilBits() const {
        return _stencil ? GLbitfield(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) : 0;
    }

  private:
    GLuint _tex, _fbo, _stencil = 0;
    std::shared_ptr<bool> _alive;
};

GLuint compile(GLenum type, const std::string& defines, const char* body, std::string* error) {
    GLuint s = glCreateShader(type);
    const char* parts[] = {VERSION_LINE, INTERPOLATION, defines.c_str(), body};
    glShaderSource(s, 4, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

void unpremultiply(std::vector<uint8_t>& px) {
    for (std::size_t i = 0; i < px.size(); i += 4) {
        unsigned a = px[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            px[i + c] = static_cast<uint8_t>(std::min(255u, (px[i + c] * 255u + a / 2) / a));
        }
    }
}

BlendMode resolve(BlendMode mode) {
    return mode == BlendMode::Auto ? BlendMode::Normal : mode;
}

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Whole pixels covered by a rectangle of target units.
IntRect toPixels(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.right())),
        y1 = static_cast<int>(std::lround(r.bottom()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A corner under no one-picture mask.
GLRenderer::GpuVertex gpuVertex(const Vertex& c) {
    GLRenderer::GpuVertex g;
    g.x = c.x;
    g.y = c.y;
    g.u = c.u;
    g.v = c.v;
    g.rgba = c.rgba;
    return g;
}

}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::create(std::string* error) {
    std::unique_ptr<GLRenderer> r(new GLRenderer());
    if (!r->init(error)) return nullptr;
    return r;
}

std::unique_ptr<GLRenderer> GLRenderer::create(GLContext& context, std::string* error) {
    if (!context.makeCurrent()) {
        if (error) *error = "cannot make the GL context current";
        return nullptr;
    }
    auto r = create(error);
    if (r) r->setOutput(context);
    return r;
}

bool GLRenderer::init(std::string* error) {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!renderer || !version) {
        if (error) *error = "no current GL context";
        return false;
    }
    _driverText = std::string(renderer) + " / " + (vendor ? vendor : "") + " / " + version;
    std::string lower = renderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("llvmpipe") != std::string::npos ||
        lower.find("softpipe") != std::string::npos || lower.find("swrast") != std::string::npos) {
        _driverText += " (software)";
    }

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
    if (_maxTextureSize <= 0) _maxTextureSize = 2048;
    // The plain program now, so a context that cannot run the shaders fails here; the others
    // when a batch first needs them.
    if (!program(0, error)) return false;

    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    _ringBytes = GLsizeiptr(RING_BATCHES) * MAX_BATCH_QUADS * 4 * GLsizeiptr(sizeof(GpuVertex));
    glBufferData(GL_ARRAY_BUFFER, _ringBytes, nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glEnableVertexAttribArray(4);
    glEnableVertexAttribArray(5);
    glEnableVertexAttribArray(6);
    // Pointed once at the ring's start: each batch draws the run of indices naming its own
    // vertices, so nothing is re-pointed between draws (which makes the driver revalidate its
    // vertex stage; GLES 3.0 has no base-vertex draws).
    pointAttributes();
    // Corners come top-left, top-right, bottom-left, bottom-right.
    static_assert(RING_BATCHES * MAX_BATCH_QUADS * 4 <= 65536,
                  "the ring's vertices need short indices");
    std::vector<uint16_t> indices(size_t(RING_BATCHES) * MAX_BATCH_QUADS * 6);
    for (int q = 0; q < RING_BATCHES * MAX_BATCH_QUADS; ++q) {
        uint16_t b = static_cast<uint16_t>(q * 4);
        uint16_t* i = &indices[q * 6];
        i[0] = b;
        i[1] = b + 1;
        i[2] = b + 2;
        i[3] = b + 1;
        i[4] = b + 3;
        i[5] = b + 2;
    }
    glGenBuffers(1, &_ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(),
                 GL_STATIC_DRAW);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenFramebuffers(1, &_readFbo);
    glGenRenderbuffers(1, &_readColor);

    glGenSamplers(1, &_nearest);
    glSamplerParameteri(_nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    _vertices.reserve(MAX_BATCH_QUADS * 4);
    _alive = std::make_shared<bool>(true);
    _freed = std::make_shared<Freed>();
    return true;
}

// A software driver compiles a program's vertex stage at its first draw, and that is not in its
// shader cache: 7 ms or more, in whatever frame first draws a tinted or masked picture. The
// vertex stage depends only on the tint, the one-picture mask and a picture laid over, so five
// programs besides the plain one cover the kinds drawn (a batch with both a mask and a picture
// laid over is rare and pays once); the others then cost well under a millisecond when first
// needed.
// One is drawn every eighth frame after the first (the logo's, by then waiting on their pace
// again after the long first frame), so the start does not wait for them. The triangle has no
// area: nothing is drawn, nothing counted.
// Then, the same way, a clear of part of the stage: the driver clears a part by drawing, with
// programs of its own compiled at their first use (tens of milliseconds, in whatever frame first
// clears a part, a cooking step's first one). One pixel, which holds the clear colour already
// or is cleared or overwritten later in the frame.
void GLRenderer::warmDriver() {
    static constexpr unsigned KINDS[] = {VARIANT_ONE_PICTURE_MASK, VARIANT_TINT,
                                         VARIANT_TINT | VARIANT_ONE_PICTURE_MASK, VARIANT_OVER,
                                         VARIANT_OVER | VARIANT_TINT};
    if (_driverWarmed > int(std::size(KINDS))) return;
    if (++_framesBegun % 8 != 1 || _framesBegun == 1) return;
    if (_driverWarmed == int(std::size(KINDS))) {
        ++_driverWarmed;
        clearStage({_vpX, _vpY, _vpX + 1, _vpY + 1});
        return;
    }
    const unsigned variant = KINDS[_driverWarmed++];
    const GpuVertex none[4] = {};
    const Stats kept = _stats;
    drawBatch(none, 1, _white, BlendMode::Normal, nullptr, false,
              (variant & VARIANT_ONE_PICTURE_MASK) ? _white : 0, (variant & VARIANT_TINT) != 0,
              false, (variant & VARIANT_OVER) != 0);
    _stats = kept;
}

GLRenderer::~GLRenderer() {
    if (!_alive) return;
    _warmTarget.reset();
    _loader.reset();
    freeTextures(std::chrono::steady_clock::time_point::max(), true);
    // Textures that outlive the renderer must not touch GL any more.
    *_alive = false;
    for (const Program& p : _programs)
        if (p.id) glDeleteProgram(p.id);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
    glDeleteTextures(1, &_white);
    glDeleteTextures(4, _warmTextures);
    glDeleteFramebuffers(1, &_readFbo);
    glDeleteRenderbuffers(1, &_readColor);
    glDeleteSamplers(1, &_nearest);
}

GLRenderer::Program* GLRenderer::program(unsigned variant, std::string* error) {
    Program& p = _programs[variant];
    if (p.id) return &p;
    if (p.failed) return nullptr;
    std::string defines;
    if (variant & VARIANT_ONE_PICTURE_MASK) defines += "#define ONE_PICTURE_MASK 1\n";
    if (variant & VARIANT_COLOUR_MATRIX) defines += "#define COLOUR_MATRIX 1\n";
    if (variant & VARIANT_MASK_WRITE) defines += "#define MASK_WRITE 1\n";
    if (variant & VARIANT_TINT) defines += "#define TINT 1\n";
    if (variant & VARIANT_OVER) defines += "#define OVER 1\n";
    std::string why;
    GLuint vs = compile(GL_VERTEX_SHADER, defines, VERTEX_SHADER, &why);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, defines, FRAGMENT_SHADER, &why) : 0;
    GLuint id = 0;
    if (vs && fs) {
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            why = std::string("shader link: ") + log;
            glDeleteProgram(id);
            id = 0;
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!id) {
        // Reported once; the batches that need it are not drawn.
        p.failed = true;
        std::fprintf(stderr, "GL program %u: %s\n", variant, why.c_str());
        if (error) *error = why;
        return nullptr;
    }
    p.id = id;
    p.uProjection = glGetUniformLocation(id, "uProjection");
    p.uMatrix = glGetUniformLocation(id, "uMatrix");
    p.uOffset = glGetUniformLocation(id, "uOffset");
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(id, "uMaskTexture"), 1);
    _usedProgram = id;
    return &p;
}

void GLRenderer::setOutput(unsigned framebuffer, int width, int height) {
    flush();
    width = std::max(1, width);
    height = std::max(1, height);
    // Another buffer, or this one remade at another size: its stencil holds anything.
    if (framebuffer != _outFbo || width != _outWidth || height != _outHeight)
        _outStencilClear = false;
    _outFbo = framebuffer;
    _outWidth = width;
    _outHeight = height;
}

void GLRenderer::setOutput(const GLContext& context) {
    setOutput(context.defaultFramebuffer(), context.drawableWidth(), context.drawableHeight());
}

Rect GLRenderer::stageViewport() const {
    return {float(_vpX), float(_outHeight - _vpY - _vpH), float(_vpW), float(_vpH)};
}

Point GLRenderer::outputToStage(float x, float y) const {
    Rect vp = stageViewport();
    return {(x - vp.x) / _scale, (y - vp.y) / _scale};
}

unsigned GLRenderer::glTextureOf(const Texture* texture) const {
    if (!texture) return _white;
    auto* h = dynamic_cast<const GLHandle*>(texture);
    return h ? h->glTexture() : _white;
}

TexturePtr GLRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    width = std::max(1, width);
    height = std::max(1, height);
    GLuint id = 0;
    glGenTextures(1, &id);
    bool opaque = false;
    if (width > _maxTextureSize || height > _maxTextureSize) {
        // Too big for the GPU: keep the size for layout, draw nothing.
        std::fprintf(stderr, "texture %dx%d exceeds the GPU limit %d; drawn transparent\n", width,
                     height, _maxTextureSize);
        allocTexture(id, 1, 1);
        uploadStrips(0, 0, 1, 1, nullptr);
    } else {
        allocTexture(id, width, height);
        opaque = uploadStrips(0, 0, width, height, rgba);
    }
    auto t = std::make_shared<GLTexture>(width, height, id, _alive, _freed);
    t->setOpaque(opaque);
    return t;
}

namespace {
// Storage for a texture of at least one pixel a side, its pixels undefined.
std::shared_ptr<GLTexture> madeTexture(int width, int height, bool coverage,
                                       std::shared_ptr<bool> alive,
                                       std::shared_ptr<GLRenderer::Freed> freed) {
    width = std::max(1, width);
    height = std::max(1, height);
    GLuint id = 0;
    glGenTextures(1, &id);
    allocTexture(id, width, height, coverage);
    auto t = std::make_shared<GLTexture>(width, height, id, std::move(alive), std::move(freed));
    if (coverage) t->setCoverage();
    return t;
}
}  // namespace

TexturePtr GLRenderer::allocateTexture(int width, int height) {
    if (width > _maxTextureSize || height > _maxTextureSize)
        return createTexture(width, height, nullptr);
    auto t = madeTexture(width, height, false, _alive, _freed);
    t->startParts();
    return t;
}

TexturePtr GLRenderer::createCoverageTexture(int width, int height) {
    if (width > _maxTextureSize || height > _maxTextureSize)
        return createTexture(width, height, nullptr);
    auto t = madeTexture(width, height, true, _alive, _freed);
    uploadCoverage(0, 0, t->width(), t->height(), nullptr);
    return t;
}

void GLRenderer::updateCoverageRegion(Texture& texture, int x, int y, int width, int height,
                                      const uint8_t* alpha) {
    auto* t = dynamic_cast<GLTexture*>(&texture);
    if (!t || !t->coverage())
        return Renderer::updateCoverageRegion(texture, x, y, width, height, alpha);
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t->width() ||
        y + height > t->height())
        return;
    glBindTexture(GL_TEXTURE_2D, t->glTexture());
    uploadCoverage(x, y, width, height, alpha);
}

void GLRenderer::uploadCoverage(int x, int y, int width, int height, const uint8_t* alpha) {
    if (alpha) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, alpha);
        return;
    }
    const int rows =
        int(std::clamp<std::size_t>(UPLOAD_BYTES / std::size_t(width), 1, std::size_t(height)));
    _upload.assign(std::size_t(width) * std::size_t(rows), 0);
    for (int top = 0; top < height; top += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + top, width, std::min(rows, height - top), GL_RED,
                        GL_UNSIGNED_BYTE, _upload.data());
}

namespace {
class LoaderUpload : public BackgroundUpload {
  public:
    LoaderUpload(GLLoader& loader, GLLoader::JobPtr job, std::shared_ptr<bool> alive,
                 std::shared_ptr<GLRenderer::Freed> freed)
        : _loader(loader),
          _job(std::move(job)),
          _alive(std::move(alive)),
          _freed(std::move(freed)) {}
    ~LoaderUpload() override {
        if (_job && *_alive) _loader.drop(*_job);
    }
    bool done() const override { return !_job || !*_alive || _loader.done(*_job); }
    std::vector<TexturePtr> take() override {
        if (!_job || !*_alive) return {};
        std::vector<TexturePtr> out;
        for (const GLLoader::Band& b : _loader.take(*_job)) {
            auto t = std::make_shared<GLTexture>(b.width, b.height, b.id, _alive, _freed);
            t->setOpaque(b.opaque);
            out.push_back(std::move(t));
        }
        _job.reset();
        return out;
    }

  private:
    GLLoader& _loader;  // lives as long as the renderer, which _alive tells
    GLLoader::JobPtr _job;
    std::shared_ptr<bool> _alive;
    std::shared_ptr<GLRenderer::Freed> _freed;
};
}  // namespace

bool GLRenderer::startLoader(GLContext& context, std::string* error) {
    if (_loader) return true;
    _loader = GLLoader::start(context.createShared(error), _maxTextureSize, error);
    return _loader != nullptr;
}

bool GLRenderer::runBetweenFrames(std::function<void()> work) {
    if (!_loader) return false;
    _loader->runBetweenFrames(std::move(work));
    return true;
}

int GLRenderer::loaderPending() const {
    return _loader ? _loader->pending() : 0;
}

void GLRenderer::setLoaderPaced(bool paced) {
    if (_loader) _loader->setPaced(paced);
}

void GLRenderer::frameSent(std::chrono::steady_clock::time_point nextFrame) {
    // Half the wait at most, and a few milliseconds: the loader has the rest.
    const auto now = std::chrono::steady_clock::now();
    if (_warming && nextFrame > now)
        warmBetweenFrames(std::min(now + (nextFrame - now) / 2, now + MAX_WARMING));
    // Then the textures let go of, in half of what is left of the wait.
    {
        std::lock_guard lock(_freed->mutex);
        _freed->sentAt = _freed->frame;
    }
    const auto after = std::chrono::steady_clock::now();
    if (nextFrame > after) freeTextures(after + (nextFrame - after) / 2, false);
    if (_loader) _loader->frameSent(nextFrame);
}

const std::vector<GLRenderer::WarmKind>& GLRenderer::kindsToWarm() {
    // The kinds the game's scenes were seen to draw (the benchmark's dishes from the shop to the
    // reward and back, the street and the steps it holds still), texel-exact ones first, the
    // stage's before render textures'. Each kind the driver holds lengthens its search for the
    // next batch's code a little in every frame, so this is what is drawn rather than every
    // combination (which cost the steady scenes 2 to 9 percent); a kind not here is made when
    // first drawn, as before.
    constexpr unsigned M = VARIANT_ONE_PICTURE_MASK, T = VARIANT_TINT, O = VARIANT_OVER;
    static const std::vector<WarmKind> kinds = {
        {0, BlendMode::None, true, 0, 0, false},
        {0, BlendMode::Normal, true, 0, 0, false},
        {0, BlendMode::Normal, true, 1, 1, false},
        {0, BlendMode::Normal, true, 3, 3, false},
        {0, BlendMode::Add, true, 0, 0, false},
        {M, BlendMode::Normal, true, 0, 0, false},
        {M, BlendMode::Normal, true, 0, 1, false},
        {M, BlendMode::Normal, true, 1, 0, false},
        {T, BlendMode::None, true, 3, 3, false},
        {T, BlendMode::Normal, true, 0, 0, false},
        {T, BlendMode::Normal, true, 1, 1, false},
        {T, BlendMode::Normal, true, 3, 3, false},
        {T | M, BlendMode::Normal, true, 0, 1, false},
        {O, BlendMode::Normal, true, 0, 0, false},
        {O, BlendMode::Normal, true, 1, 1, false},
        {O | T, BlendMode::Normal, true, 1, 1, false},
        {0, BlendMode::Normal, false, 0, 0, false},
        {0, BlendMode::Normal, false, 1, 1, false},
        {0, BlendMode::Add, false, 0, 0, false},
        {M, BlendMode::Normal, false, 0, 0, false},
        {M, BlendMode::Normal, false, 0, 1, false},
        {M, BlendMode::Normal, false, 3, 3, false},
        {T, BlendMode::Normal, false, 0, 0, false},
        {T, BlendMode::Normal, false, 1, 1, false},
        {T, BlendMode::Normal, false, 3, 3, false},
        {T, BlendMode::Add, false, 0, 0, false},
        {T, BlendMode::Screen, false, 0, 0, false},
        {T | M, BlendMode::Normal, false, 0, 1, false},
        {T | M, BlendMode::Normal, false, 3, 3, false},
        {O, BlendMode::Normal, false, 0, 0, false},
        {O, BlendMode::Normal, false, 1, 1, false},
        {O, BlendMode::Normal, false, 3, 3, false},
        {O | T, BlendMode::Normal, false, 0, 0, false},
        {O | T, BlendMode::Normal, false, 1, 1, false},
        {O | T, BlendMode::Normal, false, 3, 3, false},
        {0, BlendMode::None, true, 0, 0, true},
        {0, BlendMode::Normal, true, 0, 0, true},
        {0, BlendMode::Normal, true, 1, 1, true},
        {0, BlendMode::Normal, true, 2, 2, true},
        {T, BlendMode::Normal, true, 3, 3, true},
        {T, BlendMode::Erase, true, 3, 3, true},
        {0, BlendMode::Normal, false, 1, 1, true},
        {0, BlendMode::Normal, false, 2, 2, true},
    };
    return kinds;
}

size_t GLRenderer::warmKindCount() {
    return kindsToWarm().size();
}

void GLRenderer::warmBetweenFrames(std::chrono::steady_clock::time_point until) {
    const auto& kinds = kindsToWarm();
    if (_kindsWarmed >= kinds.size()) return;
    using Clock = std::chrono::steady_clock;
    // A kind takes 0.2 to 1 ms; now and then one takes tens (the driver's own housekeeping),
    // which no estimate foresees.
    constexpr auto KIND_COST = std::chrono::milliseconds(1);
    if (Clock::now() + KIND_COST >= until) return;
    if (!_warmTextures[0]) {
        static constexpr int SIDES[4][2] = {{3, 3}, {3, 4}, {4, 3}, {4, 4}};
        glGenTextures(4, _warmTextures);
        for (int i = 0; i < 4; ++i) allocTexture(_warmTextures[i], SIDES[i][0], SIDES[i][1]);
        _warmTarget = createRenderTarget(4, 4);
    }
    auto* target = dynamic_cast<GLRenderTarget*>(_warmTarget.get());
    const GpuVertex none[4] = {};
    while (_kindsWarmed < kinds.size() && Clock::now() + KIND_COST < until) {
        const WarmKind& k = kinds[_kindsWarmed++];
        Program* p = program(k.variant);
        if (!p) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, k.target && target ? target->fbo() : _outFbo);
        const uintptr_t firstIndex = ringPut(none, 1);
        if (k.variant & VARIANT_ONE_PICTURE_MASK) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, _warmTextures[k.maskSides]);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _warmTextures[k.sides]);
        glBindSampler(0, k.exact ? _nearest : 0);
        glUseProgram(p->id);
        applyBlend(k.blend);
        // No area: nothing is drawn, but the driver makes its code for the draw.
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint16_t)));
    }
    if (_kindsWarmed >= kinds.size()) {
        glDeleteTextures(4, _warmTextures);
        std::fill(std::begin(_warmTextures), std::end(_warmTextures), 0u);
        _warmTarget.reset();
    }
    // As the renderer's own calls expect it.
    applyTarget();
}

void GLRenderer::frameBegins() {
    if (_loader) _loader->frameBegins();
}

std::unique_ptr<BackgroundUpload> GLRenderer::uploadInBackground(media::Bitmap picture,
                                                                 int bandRows) {
    if (!_loader) return nullptr;
    return std::make_unique<LoaderUpload>(*_loader, _loader->send(std::move(picture), bandRows),
                                          _alive, _freed);
}

std::unique_ptr<BackgroundUpload> GLRenderer::streamInBackground(std::unique_ptr<RowSource> rows,
                                                                 int bandRows) {
    if (!_loader) return nullptr;
    return std::make_unique<LoaderUpload>(*_loader, _loader->send(std::move(rows), bandRows),
                                          _alive, _freed);
}

void GLRenderer::updateTexture(Texture& texture, const uint8_t* rgba) {
    if (!rgba) return;
    // Quads already batched from this texture must see its old pixels.
    if (glTextureOf(&texture) == _batchTexture) flush();
    updateTextureRegion(texture, 0, 0, texture.width(), texture.height(), rgba);
}

void GLRenderer::updateTextureRegion(Texture& texture, int x, int y, int width, int height,
                                     const uint8_t* rgba) {
    auto* t = dynamic_cast<GLTexture*>(&texture);
    if (!t || t->coverage() || t->width() > _maxTextureSize || t->height() > _maxTextureSize)
        return;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t->width() ||
        y + height > t->height())
        return;
    glBindTexture(GL_TEXTURE_2D, t->glTexture());
    const bool opaque = uploadStrips(x, y, width, height, rgba);
    if (t->inParts()) {
        t->partSent(x, y, width, height, opaque);
        return;
    }
    const bool whole = width == t->width() && height == t->height();
    t->setOpaque(opaque && (whole || t->opaque()));
}

// Premultiplies into a buffer of a few rows at a time, so a big picture never needs a second
// full-size copy on its way to the bound texture; the buffer is kept, so text changes do not
// allocate once warm. No pixels clears the region.
bool GLRenderer::uploadStrips(int x, int y, int width, int height, const uint8_t* rgba) {
    const std::size_t rowBytes = std::size_t(width) * 4;
    const int rows = int(std::clamp<std::size_t>(UPLOAD_BYTES / rowBytes, 1, std::size_t(height)));
    _upload.resize(rowBytes * rows);
    if (!rgba) std::memset(_upload.data(), 0, _upload.size());
    bool opaque = rgba != nullptr;
    for (int top = 0; top < height; top += rows) {
        const int n = std::min(rows, height - top);
        if (rgba)
            opaque =
                premultiplyInto(rgba + rowBytes * top, std::size_t(width) * n, _upload.data()) &&
                opaque;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + top, width, n, GL_RGBA, GL_UNSIGNED_BYTE,
                        _upload.data());
    }
    return opaque;
}

RenderTargetPtr GLRenderer::createRenderTarget(int width, int height) {
    flush();
    width = std::clamp(width, 1, _maxTextureSize);
    height = std::clamp(height, 1, _maxTextureSize);
    GLuint tex = 0, fbo = 0;
    glGenTextures(1, &tex);
    allocTexture(tex, width, height);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    auto rt = std::make_shared<GLRenderTarget>(width, height, tex, fbo, _alive);
    applyTarget();
    return rt;
}

void GLRenderer::pointAttributes() {
    auto at = [](std::size_t field) { return reinterpret_cast<void*>(field); };
    constexpr GLsizei STRIDE = sizeof(GpuVertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(GpuVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(GpuVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, STRIDE, at(offsetof(GpuVertex, rgba)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(GpuVertex, mu)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(GpuVertex, maskRect)));
    glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(GpuVertex, ou)));
    glVertexAttribPointer(6, 4, GL_UNSIGNED_BYTE, GL_TRUE, STRIDE, at(offsetof(GpuVertex, orgba)));
}

void GLRenderer::resetState(TargetState& state, RenderTarget* target) {
    state.target = target;
    state.clips.clear();
    state.maskDepth = 0;  // the levels' storage stays for the next frame
    state.stencilDepth = 0;
    state.writingMask = false;
    state.shaderMask.on = false;
}

int GLRenderer::targetWidth() const {
    return _state->target ? _state->target->width() : _stageWidth;
}

int GLRenderer::targetHeight() const {
    return _state->target ? _state->target->height() : _stageHeight;
}

void GLRenderer::setProjection(float sx, float sy, float tx, float ty) {
    // Each program takes it when it next draws.
    const float next[4] = {sx, sy, tx, ty};
    if (std::equal(std::begin(next), std::end(next), std::begin(_projection))) return;
    std::copy(std::begin(next), std::end(next), std::begin(_projection));
    ++_projectionStamp;
}

void GLRenderer::applyTarget() {
    // Bound again at the next draw, whatever another user of the context left bound.
    _usedProgram = 0;
    glBindSampler(0, 0);
    _nearestBound = false;
    glBindVertexArray(_vao);
    if (auto* rt = dynamic_cast<GLRenderTarget*>(_state->target)) {
        glBindFramebuffer(GL_FRAMEBUFFER, rt->fbo());
        glViewport(0, 0, rt->width(), rt->height());
        // Row 0 of a target is its top, like an uploaded picture's first row.
        setProjection(2.0f / rt->width(), 2.0f / rt->height(), -1, -1);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, _outFbo);
        glViewport(_vpX, _vpY, _vpW, _vpH);
        setProjection(2.0f / _stageWidth, -2.0f / _stageHeight, -1, 1);
    }
    applyScissor();
    applyStencil();
}

void GLRenderer::applyScissor() {
    bool stage = !_state->target;
    if (_state->clips.empty()) {
        if (stage) {
            // Keep drawing inside the stage's part of the window.
            glEnable(GL_SCISSOR_TEST);
            glScissor(_vpX, _vpY, _vpW, _vpH);
            _scissorPx = {_vpX, _vpY, _vpX + _vpW, _vpY + _vpH};
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        return;
    }
    const Rect& r = _state->clips.back();
    glEnable(GL_SCISSOR_TEST);
    if (stage) {
        Rect px{_vpX + r.x * _scale, _vpY + (_stageHeight - r.bottom()) * _scale, r.width * _scale,
                r.height * _scale};
        IntRect i = toPixels(px);
        glScissor(i.x, i.y, i.w, i.h);
        _scissorPx = {i.x, i.y, i.x + i.w, i.y + i.h};
    } else {
        IntRect i = toPixels(r);
        glScissor(i.x, i.y, i.w, i.h);
    }
}

void GLRenderer::applyStencil() {
    int depth = _state->stencilDepth;
    if (depth > 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GLRenderer::applyBlend(BlendMode mode) {
    // Overwriting needs no blending: the rasteriser then skips reading what lies below.
    if (resolve(mode) == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (resolve(mode)) {
        case BlendMode::Add:
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Screen:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Erase:
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            break;
        default:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

uintptr_t GLRenderer::ringPut(const GpuVertex* vertices, int quads) {
    // The vertices go into the next free part of one ring buffer: a mapped range that no draw
    // still reads, so nothing waits and nothing is reallocated. Only when the ring is full is
    // its storage orphaned (the driver hands a fresh one while pending draws keep the old).
    const GLsizeiptr bytes = GLsizeiptr(quads) * 4 * GLsizeiptr(sizeof(GpuVertex));
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
    if (_ringOffset + bytes > _ringBytes) {
        _ringOffset = 0;
        access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
        ++_ringOrphans;
    }
    void* dst = glMapBufferRange(GL_ARRAY_BUFFER, _ringOffset, bytes, access);
    if (dst) {
        std::memcpy(dst, vertices, size_t(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, _ringOffset, bytes, vertices);
    }
    // Batches hold whole quads, so the first vertex starts a quad of the index pattern.
    const auto firstIndex =
        static_cast<uintptr_t>(_ringOffset / GLsizeiptr(sizeof(GpuVertex)) / 4 * 6);
    _ringOffset += bytes;
    return firstIndex;
}

void GLRenderer::drawBatch(const GpuVertex* vertices, int quads, unsigned texture, BlendMode blend,
                           const ColorMatrix* filter, bool maskWrite, unsigned maskTexture,
                           bool tinted, bool exact, bool over) {
    if (quads <= 0) return;
    const bool matrix = filter && !filter->isIdentity();
    const unsigned variant = (maskTexture ? VARIANT_ONE_PICTURE_MASK : 0u) |
                             (matrix ? VARIANT_COLOUR_MATRIX : 0u) |
                             (maskWrite ? VARIANT_MASK_WRITE : 0u) | (tinted ? VARIANT_TINT : 0u) |
                             (over ? VARIANT_OVER : 0u);
    Program* p = program(variant);
    if (!p) return;
    if (!maskWrite)
        settleClear(vertices, quads,
                    blend == BlendMode::None && _state->stencilDepth == 0 && !maskTexture);
    const uintptr_t firstIndex = ringPut(vertices, quads);
    if (maskTexture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, maskTexture);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (exact != _nearestBound) {
        glBindSampler(0, exact ? _nearest : 0);
        _nearestBound = exact;
    }
    if (_usedProgram != p->id) {
        glUseProgram(p->id);
        _usedProgram = p->id;
    }
    if (p->projectionStamp != _projectionStamp) {
        glUniform4fv(p->uProjection, 1, _projection);
        p->projectionStamp = _projectionStamp;
    }
    if (matrix) {
        float m[16], off[4];
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) m[row * 4 + col] = filter->m[row * 5 + col];
            off[row] = filter->m[row * 5 + 4];
        }
        glUniformMatrix4fv(p->uMatrix, 1, GL_TRUE, m);
        glUniform4fv(p->uOffset, 1, off);
    }
    applyBlend(blend);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint16_t)));
    ++_stats.drawCalls;
}

void GLRenderer::flush() {
    if (_vertices.empty()) return;
    int quads = static_cast<int>(_vertices.size() / 4);
    // Source-over of what is wholly opaque is an overwrite: without blending the rasteriser
    // never reads what lies below.
    const BlendMode blend =
        _batchBlend == BlendMode::Normal && _batchCovers ? BlendMode::None : _batchBlend;
    drawBatch(_vertices.data(), quads, _batchTexture, blend,
              _batchFilter ? &*_batchFilter : nullptr, false, _batchMaskTexture, _batchTinted,
              _batchExact, _batchOver);
    _vertices.clear();
    _batchMaskTexture = 0;
    _batchOver = false;
    _lastCarries = false;
}

bool GLRenderer::shaderMaskOf(const MaskLevel::Quad& q, ShaderMask& out) {
    // Corners come top-left, top-right, bottom-left, bottom-right; the map is affine only when
    // they make a parallelogram, in place and in the texture alike.
    const Vertex &a = q.corners[0], &b = q.corners[1], &c = q.corners[2], &d = q.corners[3];
    const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
    const float det = e1x * e2y - e1y * e2x;
    if (!(std::fabs(det) > 1e-6f)) return false;
    auto near = [](float p, float q) { return std::fabs(p - q) <= 1e-3f * (1 + std::fabs(q)); };
    if (!near(d.x, b.x + c.x - a.x) || !near(d.y, b.y + c.y - a.y) || !near(d.u, b.u + c.u - a.u) ||
        !near(d.v, b.v + c.v - a.v))
        return false;
    out.on = true;
    out.texture = q.texture;
    out.ox = a.x;
    out.oy = a.y;
    out.ia = e2y / det;
    out.ib = -e2x / det;
    out.ic = -e1y / det;
    out.id = e1x / det;
    out.u0 = a.u;
    out.v0 = a.v;
    out.du1 = b.u - a.u;
    out.dv1 = b.v - a.v;
    out.du2 = c.u - a.u;
    out.dv2 = c.v - a.v;
    out.rect[0] = std::min({a.u, b.u, c.u, d.u});
    out.rect[1] = std::min({a.v, b.v, c.v, d.v});
    out.rect[2] = std::max({a.u, b.u, c.u, d.u});
    out.rect[3] = std::max({a.v, b.v, c.v, d.v});
    return true;
}

// Every pixel of the quad covers what lies below: its picture opaque, drawn at full alpha, and
// a matrix (if any) keeping alpha.
static bool coversBelow(const std::array<Vertex, 4>& corners, bool opaqueTexture,
                        const std::optional<ColorMatrix>& filter) {
    if (!opaqueTexture) return false;
    for (const Vertex& c : corners)
        if ((c.rgba & 0xFF) != 0xFF) return false;
    if (!filter) return true;
    const float* alphaRow = &filter->m[15];
    return alphaRow[0] == 0 && alphaRow[1] == 0 && alphaRow[2] == 0 && alphaRow[3] == 1 &&
           alphaRow[4] == 0;
}

bool GLRenderer::texelExact(const std::array<Vertex, 4>& c, const Texture* texture) const {
    // A flat quad samples one white texel, however it is filtered.
    if (!texture) return true;
    constexpr float EPS = 1e-3f;
    auto near = [](float a, float b) { return std::fabs(a - b) <= EPS; };
    auto whole = [&near](float a) { return near(a, std::round(a)); };
    // Corners come top-left, top-right, bottom-left, bottom-right.
    if (!near(c[0].y, c[1].y) || !near(c[2].y, c[3].y) || !near(c[0].x, c[2].x) ||
        !near(c[1].x, c[3].x))
        return false;
    const float tw = float(texture->width()), th = float(texture->height());
    const float u0 = c[0].u * tw, u1 = c[1].u * tw, v0 = c[0].v * th, v2 = c[2].v * th;
    if (!near(u0, c[2].u * tw) || !near(u1, c[3].u * tw) || !near(v0, c[1].v * th) ||
        !near(v2, c[3].v * th))
        return false;
    // In target pixels: the stage goes through the viewport's scale and place.
    const bool stage = !_state->target;
    const float s = stage ? _scale : 1;
    const float ox = stage ? float(_vpX) : 0, oy = stage ? float(_outHeight - _vpY - _vpH) : 0;
    const float x0 = ox + c[0].x * s, x1 = ox + c[1].x * s, y0 = oy + c[0].y * s,
                y2 = oy + c[2].y * s;
    return near(std::fabs(x1 - x0), std::fabs(u1 - u0)) &&
           near(std::fabs(y2 - y0), std::fabs(v2 - v0)) && whole(x0) && whole(y0) && whole(u0) &&
           whole(v0);
}

bool GLRenderer::rideOnLast(const std::array<Vertex, 4>& corners, unsigned texture, BlendMode blend,
                            const std::optional<ColorMatrix>& filter, bool masked) {
    // Source-over is associative: a picture laid on the one just below it at the same corners
    // may be composed with it first. Other blends, filters and masks work on each alone.
    if (_vertices.empty() || _lastCarries || masked || filter || blend != BlendMode::Normal ||
        texture != _batchTexture || _batchBlend != BlendMode::Normal || _batchFilter)
        return false;
    GpuVertex* last = &_vertices[_vertices.size() - 4];
    if (last[0].maskRect[2] >= last[0].maskRect[0]) return false;  // under a one-picture mask
    for (int k = 0; k < 4; ++k)
        if (last[k].x != corners[size_t(k)].x || last[k].y != corners[size_t(k)].y) return false;
    for (int k = 0; k < 4; ++k) {
        last[k].ou = corners[size_t(k)].u;
        last[k].ov = corners[size_t(k)].v;
        last[k].orgba = corners[size_t(k)].rgba;
    }
    _lastCarries = true;
    _batchOver = true;
    ++_laidOver;
    return true;
}

void GLRenderer::drawQuad(const std::array<Vertex, 4>& corners, const Texture* texture,
                          BlendMode blend, const ColorMatrix* filter) {
    unsigned tex = glTextureOf(texture);
    ++_stats.quads;
    if (_state->writingMask) {
        // Only recorded: endMask decides whether the stencil needs it.
        if (_state->maskDepth > 0)
            _state->masks[size_t(_state->maskDepth - 1)].quads.push_back({corners, tex});
        return;
    }
    blend = resolve(blend);
    std::optional<ColorMatrix> f;
    if (filter && !filter->isIdentity()) f = *filter;
    const ShaderMask& m = _state->shaderMask;
    const unsigned maskTex = m.on ? m.texture : 0;
    if (!_vertices.empty() && (tex != _batchTexture || blend != _batchBlend || f != _batchFilter ||
                               (maskTex && _batchMaskTexture && maskTex != _batchMaskTexture) ||
                               _vertices.size() >= MAX_BATCH_QUADS * 4)) {
        flush();
    }
    if (rideOnLast(corners, tex, blend, f, m.on)) {
        _batchExact = _batchExact && texelExact(corners, texture);
        return;
    }
    if (_vertices.empty()) {
        _batchCovers = true;
        _batchTinted = false;
        _batchExact = true;
    }
    _lastCarries = false;
    _batchExact = _batchExact && texelExact(corners, texture);
    for (const Vertex& c : corners) _batchTinted = _batchTinted || c.rgba != 0xFFFFFFFF;
    const auto* handle = texture ? dynamic_cast<const GLHandle*>(texture) : nullptr;
    _batchCovers =
        _batchCovers && coversBelow(corners, texture ? handle && handle->opaque() : true, f);
    _batchTexture = tex;
    _batchBlend = blend;
    _batchFilter = f;
    if (maskTex) _batchMaskTexture = maskTex;
    for (const Vertex& c : corners) {
        GpuVertex g = gpuVertex(c);
        if (m.on) {
            const float dx = c.x - m.ox, dy = c.y - m.oy;
            const float s = m.ia * dx + m.ib * dy, t = m.ic * dx + m.id * dy;
            g.mu = m.u0 + s * m.du1 + t * m.du2;
            g.mv = m.v0 + s * m.dv1 + t * m.dv2;
            std::copy(std::begin(m.rect), std::end(m.rect), g.maskRect);
        }
        _vertices.push_back(g);
    }
}

int GLRenderer::texturesAwaitingFree() const {
    std::lock_guard lock(_freed->mutex);
    return int(_freed->entries.size());
}

void GLRenderer::freeTextures(std::chrono::steady_clock::time_point until, bool all) {
    using Clock = std::chrono::steady_clock;
    for (;;) {
        Freed::Entry e;
        {
            std::lock_guard lock(_freed->mutex);
            if (_freed->entries.empty()) return;
            e = _freed->entries.front();
            const auto cost = std::chrono::nanoseconds(int64_t(double(e.bytes) * _freeNsPerByte));
            if (!all && Clock::now() + cost >= until) return;
            _freed->entries.pop_front();
            _freed->bytes -= e.bytes;
        }
        const auto began = Clock::now();
        deleteTexture(e.id);
        // The longest a byte took lately.
        const double took =
            double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - began)
                       .count()) /
            double(std::max<std::size_t>(e.bytes, 1));
        _freeNsPerByte = std::max(took, _freeNsPerByte * 0.9);
    }
}

void GLRenderer::freeOverdueTexture() {
    Freed::Entry e;
    {
        std::lock_guard lock(_freed->mutex);
        ++_freed->frame;
        if (_freed->entries.empty()) return;
        e = _freed->entries.front();
        // A loop that does not wait between frames frees them here, one a frame; one that does
        // too, once they have waited long enough there or hold too much.
        const bool paced = _freed->sentAt > 0 && _freed->frame - _freed->sentAt <= 2;
        if (paced && _freed->frame - e.frame < FREE_WITHIN_FRAMES &&
            _freed->bytes <= FREE_HELD_BYTES)
            return;
        _freed->entries.pop_front();
        _freed->bytes -= e.bytes;
    }
    deleteTexture(e.id);
}

void GLRenderer::beginFrame(int stageWidth, int stageHeight, uint32_t clearRgb) {
    flush();
    freeOverdueTexture();
    _stageWidth = std::max(1, stageWidth);
    _stageHeight = std::max(1, stageHeight);
    _scale = std::min(float(_outWidth) / _stageWidth, float(_outHeight) / _stageHeight);
    _vpW = std::max(1, static_cast<int>(std::lround(_stageWidth * _scale)));
    _vpH = std::max(1, static_cast<int>(std::lround(_stageHeight * _scale)));
    _vpX = (_outWidth - _vpW) / 2;
    _vpY = (_outHeight - _vpH) / 2;
    // A frame ended with a mask still raised left its marks.
    if (_stage.stencilDepth > 0) _outStencilClear = false;
    // Cleared, not replaced: their storage is reused frame after frame.
    resetState(_stage, nullptr);
    resetState(_rt, nullptr);
    _state = &_stage;
    glBindFramebuffer(GL_FRAMEBUFFER, _outFbo);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    // Clearing a whole depth-stencil word is a plain fill; the stencil alone is not. Depth is
    // never tested.
    const GLbitfield stencil =
        _outStencilClear ? 0 : GLbitfield(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearStencil(0);
    glClearDepth(1);
    _outStencilClear = true;
    const bool fills = _vpX == 0 && _vpY == 0 && _vpW == _outWidth && _vpH == _outHeight;
    _clearColour[0] = ((clearRgb >> 16) & 0xFF) / 255.0f;
    _clearColour[1] = ((clearRgb >> 8) & 0xFF) / 255.0f;
    _clearColour[2] = (clearRgb & 0xFF) / 255.0f;
    _clearColour[3] = 1;
    _unwritten.clear();
    if (fills) {
        if (stencil) glClear(stencil);
        _unwritten.push_back({0, 0, _outWidth, _outHeight});
    } else {
        // Black bars where the stage does not reach.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | stencil);
        clearStage({_vpX, _vpY, _vpX + _vpW, _vpY + _vpH});
        ++_stageClears;
    }
    applyTarget();
    warmDriver();
}

void GLRenderer::endFrame() {
    flush();
    settleAllClear();
}

namespace {

// `list` less `cut`, in boxes that do not overlap.
void subtractBox(std::vector<GLRenderer::PixelBox>& list, const GLRenderer::PixelBox& cut) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        const GLRenderer::PixelBox b = list[i];
        if (cut.x1 <= b.x0 || cut.x0 >= b.x1 || cut.y1 <= b.y0 || cut.y0 >= b.y1) {
            list.push_back(b);
            continue;
        }
        const int y0 = std::max(b.y0, cut.y0), y1 = std::min(b.y1, cut.y1);
        if (b.y0 < y0) list.push_back({b.x0, b.y0, b.x1, y0});
        if (y1 < b.y1) list.push_back({b.x0, y1, b.x1, b.y1});
        if (b.x0 < cut.x0) list.push_back({b.x0, y0, cut.x0, y1});
        if (cut.x1 < b.x1) list.push_back({cut.x1, y0, b.x1, y1});
    }
    list.erase(list.begin(), list.begin() + std::ptrdiff_t(n));
}

// A whole pixel edge from a place in pixels; far-off places (and no number) stay in int's range.
int edgeOf(float v) {
    constexpr float FAR = 1 << 24;
    return v > -FAR ? (v < FAR ? int(v) : int(FAR)) : -int(FAR);
}

GLRenderer::PixelBox meet(const GLRenderer::PixelBox& a, const GLRenderer::PixelBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

void GLRenderer::settleClear(const GpuVertex* vertices, int quads, bool overwrites) {
    if (_unwritten.empty() || _state->target || quads <= 0) return;
    // In output pixels, rows counted from the bottom as GL does.
    auto px = [this](float x) { return _vpX + x * _scale; };
    auto py = [this](float y) { return _vpY + (float(_stageHeight) - y) * _scale; };
    float x0 = px(vertices[0].x), x1 = x0, y0 = py(vertices[0].y), y1 = y0;
    for (int k = 1; k < quads * 4; ++k) {
        const float x = px(vertices[k].x), y = py(vertices[k].y);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // Every pixel the batch may touch.
    const PixelBox reach = meet({edgeOf(std::floor(x0)), edgeOf(std::floor(y0)),
                                 edgeOf(std::ceil(x1)), edgeOf(std::ceil(y1))},
                                _scissorPx);
    if (reach.empty()) return;
    _clearing.clear();
    for (const PixelBox& u : _unwritten)
        if (PixelBox m = meet(u, reach); !m.empty()) _clearing.push_back(m);
    if (_clearing.empty()) return;
    if (overwrites) {
        // An upright quad drawn without blending sets every pixel wholly inside it.
        for (int q = 0; q < quads && !_clearing.empty(); ++q) {
            const GpuVertex* v = vertices + q * 4;
            if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[2].x || v[1].x != v[3].x)
                continue;
            const float ax = px(std::min(v[0].x, v[1].x)), bx = px(std::max(v[0].x, v[1].x));
            const float ay = py(std::max(v[0].y, v[2].y)), by = py(std::min(v[0].y, v[2].y));
            subtractBox(_clearing, meet({edgeOf(std::ceil(ax)), edgeOf(std::ceil(ay)),
                                         edgeOf(std::floor(bx)), edgeOf(std::floor(by))},
                                        _scissorPx));
        }
    }
    if (_clearing.empty()) {
        // All of it the batch overwrites.
        subtractBox(_unwritten, reach);
        return;
    }
    // Something would show through: everything still unwritten is cleared at once, so a frame
    // clears at most once (the driver's plain fill when nothing was overwritten yet).
    settleAllClear();
}

void GLRenderer::settleAllClear() {
    if (_unwritten.empty()) return;
    const bool stage = !_state->target;
    if (!stage) glBindFramebuffer(GL_FRAMEBUFFER, _outFbo);
    for (const PixelBox& u : _unwritten) clearStage(u);
    _stageClears += int(_unwritten.size());
    _unwritten.clear();
    if (!stage) applyTarget();
}

void GLRenderer::clearStage(const PixelBox& box) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(_clearColour[0], _clearColour[1], _clearColour[2], _clearColour[3]);
    if (box.x0 <= 0 && box.y0 <= 0 && box.x1 >= _outWidth && box.y1 >= _outHeight) {
        // Unclipped: the driver's plain fill.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The stage's own scissor again.
    glEnable(GL_SCISSOR_TEST);
    glScissor(_scissorPx.x0, _scissorPx.y0, _scissorPx.x1 - _scissorPx.x0,
              _scissorPx.y1 - _scissorPx.y0);
}

void GLRenderer::setTarget(RenderTarget* target) {
    flush();
    if (target && !dynamic_cast<GLRenderTarget*>(target)) target = nullptr;
    if (!target) {
        _state = &_stage;
    } else {
        // Each redirect starts with no clip and no mask, its stencil cleared.
        resetState(_rt, target);
        _state = &_rt;
        auto* rt = static_cast<GLRenderTarget*>(target);
        glBindFramebuffer(GL_FRAMEBUFFER, rt->fbo());
        rt->clearStencil();
    }
    applyTarget();
}

void GLRenderer::clearTarget(RenderTarget& target, uint32_t rgba) {
    auto* rt = dynamic_cast<GLRenderTarget*>(&target);
    if (!rt) return;
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, rt->fbo());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    float a = (rgba & 0xFF) / 255.0f;
    glClearColor(((rgba >> 24) & 0xFF) / 255.0f * a, ((rgba >> 16) & 0xFF) / 255.0f * a,
                 ((rgba >> 8) & 0xFF) / 255.0f * a, a);
    glClearStencil(0);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | rt->stencilBits());
    applyTarget();
}

void GLRenderer::pushClip(const Rect& rect) {
    flush();
    Rect r = rect;
    if (!_state->clips.empty()) r = _state->clips.back().intersection(rect);
    if (r.empty()) r = {0, 0, 0, 0};
    _state->clips.push_back(r);
    applyScissor();
}

void GLRenderer::popClip() {
    if (_state->clips.empty()) return;
    flush();
    _state->clips.pop_back();
    applyScissor();
}

void GLRenderer::beginMask() {
    if (_state->maskDepth == int(_state->masks.size())) _state->masks.emplace_back();
    MaskLevel& level = _state->masks[size_t(_state->maskDepth++)];
    level.quads.clear();
    level.inShader = false;
    _state->writingMask = true;
}

void GLRenderer::endMask() {
    if (!_state->writingMask) return;
    _state->writingMask = false;
    MaskLevel& level = _state->masks[size_t(_state->maskDepth - 1)];
    // One picture: carried by the vertices from here on, in the batch as it goes.
    if (level.quads.size() == 1 && !_state->shaderMask.on &&
        shaderMaskOf(level.quads.front(), _state->shaderMask)) {
        level.inShader = true;
        return;
    }
    flush();
    if (auto* rt = dynamic_cast<GLRenderTarget*>(_state->target); rt && !rt->hasStencil()) {
        rt->addStencil();
        // The mask's pictures are clipped, as in a target that had its stencil all along.
        applyScissor();
    }
    drawMaskQuads(level, true);
    ++_state->stencilDepth;
    applyScissor();
    applyStencil();
}

void GLRenderer::drawMaskQuads(const MaskLevel& level, bool raise) {
    // Only pixels at this depth are raised (or lowered again), so levels nest.
    const int depth = _state->stencilDepth;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, raise ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (!raise) {
        if (!_state->target) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(_vpX, _vpY, _vpW, _vpH);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    std::vector<GpuVertex>& run = _maskRun;
    const auto& quads = level.quads;
    std::size_t i = 0;
    while (i < quads.size()) {
        unsigned tex = quads[i].texture;
        run.clear();
        while (i < quads.size() && quads[i].texture == tex && run.size() < MAX_BATCH_QUADS * 4) {
            for (const Vertex& c : quads[i].corners) run.push_back(gpuVertex(c));
            ++i;
        }
        // Only the pictures' own alpha marks: no tint needed.
        drawBatch(run.data(), static_cast<int>(run.size() / 4), tex, BlendMode::Normal, nullptr,
                  true, 0, false, false, false);
    }
}

void GLRenderer::popMask() {
    if (_state->maskDepth == 0) return;
    endMask();
    MaskLevel& level = _state->masks[size_t(_state->maskDepth - 1)];
    --_state->maskDepth;
    if (level.inShader) {
        // The quads drawn under it keep their marks: nothing to undo, nothing to send.
        level.inShader = false;
        _state->shaderMask.on = false;
        return;
    }
    flush();
    if (_state->stencilDepth == 1) {
        // The only level: clearing the stencil over the pictures' bounds undoes it without a
        // draw.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const auto& q : level.quads)
            for (const Vertex& c : q.corners) {
                x0 = std::min(x0, c.x);
                y0 = std::min(y0, c.y);
                x1 = std::max(x1, c.x);
                y1 = std::max(y1, c.y);
            }
        if (x1 >= x0) {
            IntRect px;
            if (!_state->target) {
                px = {int(std::floor(_vpX + x0 * _scale)) - 1,
                      int(std::floor(_vpY + (_stageHeight - y1) * _scale)) - 1, 0, 0};
                px.w = int(std::ceil((x1 - x0) * _scale)) + 3;
                px.h = int(std::ceil((y1 - y0) * _scale)) + 3;
            } else {
                px = {int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1 - x0)) + 3,
                      int(std::ceil(y1 - y0)) + 3};
            }
            glEnable(GL_SCISSOR_TEST);
            glScissor(px.x, px.y, std::max(0, px.w), std::max(0, px.h));
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
    } else {
        drawMaskQuads(level, false);
    }
    --_state->stencilDepth;
    applyScissor();
    applyStencil();
}

std::vector<uint8_t> GLRenderer::readPixels(const Rect& region) {
    flush();
    IntRect want = toPixels(region);
    std::vector<uint8_t> out(std::size_t(want.w) * want.h * 4, 255);
    if (out.empty()) return out;
    int tw = targetWidth(), th = targetHeight();
    int x0 = std::max(want.x, 0), y0 = std::max(want.y, 0);
    int x1 = std::min(want.x + want.w, tw), y1 = std::min(want.y + want.h, th);
    if (x1 <= x0 || y1 <= y0) return out;
    int w = x1 - x0, h = y1 - y0;
    std::vector<uint8_t> px(std::size_t(w) * h * 4);
    if (auto* rt = dynamic_cast<GLRenderTarget*>(_state->target)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, rt->fbo());
        glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        unpremultiply(px);
    } else {
        settleAllClear();
        // The stage at one unit per pixel, whatever the window's scale: resample the region into
        // a framebuffer of its own, flipped so its first row is the top.
        glBindRenderbuffer(GL_RENDERBUFFER, _readColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _readFbo);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  _readColor);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _outFbo);
        glDisable(GL_SCISSOR_TEST);
        float sx0 = _vpX + x0 * _scale, sx1 = _vpX + x1 * _scale;
        float sy0 = _vpY + (_stageHeight - y1) * _scale, sy1 = _vpY + (_stageHeight - y0) * _scale;
        bool exact = _scale == 1.0f;
        glBlitFramebuffer(static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
                          static_cast<int>(std::lround(sx1)), static_cast<int>(std::lround(sy1)), 0,
                          h, w, 0, GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _readFbo);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        // The stage is opaque; whatever alpha the window's buffer keeps is not part of it.
        for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    }
    for (int y = 0; y < h; ++y) {
        std::memcpy(&out[(std::size_t(y + y0 - want.y) * want.w + (x0 - want.x)) * 4],
                    &px[std::size_t(y) * w * 4], std::size_t(w) * 4);
    }
    applyTarget();
    return out;
}

std::vector<uint8_t> GLRenderer::readTarget(RenderTarget& target) {
    auto* rt = dynamic_cast<GLRenderTarget*>(&target);
    if (!rt) return std::vector<uint8_t>(std::size_t(target.width()) * target.height() * 4, 0);
    flush();
    std::vector<uint8_t> px(std::size_t(rt->width()) * rt->height() * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, rt->fbo());
    glReadPixels(0, 0, rt->width(), rt->height(), GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    unpremultiply(px);
    applyTarget();
    return px;
}

}  // namespace engine::render
