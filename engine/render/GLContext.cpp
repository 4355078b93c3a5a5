/*
 * Brings up OpenGL 3.3 core contexts through SDL or directly through EGL, and tears them down
 * again. The SDL paths first start the video subsystem, then set the context attributes, then make
 * a window and a context in it; offscreen creation falls back to EGL when that fails. A context
 * holds either an SDL handle or an EGL one, and the later calls branch on which is set. Each
 * factory fills a half-built object as it goes, so an early return leaves the cleanup to the
 * destructor. Framebuffer calls act on whatever context is current, so that step comes after the
 * context is made current.
 */
#include "engine/render/GLContext.h"

#include <SDL2/SDL.h>

#include <cstring>

#define GL_GLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glcorearb.h>

namespace engine::render {

namespace {

// Callers may pass a null pointer when they do not want the reason.
void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// The video subsystem and the GL library stay loaded for the life of the process once used:
// unloading Mesa's driver while its internal allocations are live makes it leak (and the leak
// checker flag it), and reloading it per context is slow anyway.
bool ensureVideo(bool preferOffscreen, std::string* error) {
    static bool glLoaded = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // SDL picks its driver during initialisation, so the hint has to come first. When video is
        // already running the preference has no effect and the driver in use stays, which is why
        // createOffscreen checks the size it really got.
        if (preferOffscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            setError(error, std::string("video init failed: ") + SDL_GetError());
            return false;
        }
    }
    // SDL counts the loads of the GL library. The one taken here is not given back, so destroying
    // the last GL window does not unload it.
    if (!glLoaded) {
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            setError(error, std::string("cannot load OpenGL: ") + SDL_GetError());
            return false;
        }
        glLoaded = true;
    }
    return true;
}

// These attributes are global to SDL and are read when the window and its context are made, so
// this runs before both. The reset clears whatever an earlier request left behind.
void requestCoreProfile() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Name and value pairs ended by EGL_NONE. The surfaceless context and those sharing with it are
// made from this one list, so they agree on version and profile.
const EGLint CORE_33[] = {EGL_CONTEXT_MAJOR_VERSION,
                          3,
                          EGL_CONTEXT_MINOR_VERSION,
                          3,
                          EGL_CONTEXT_OPENGL_PROFILE_MASK,
                          EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                          EGL_NONE};

}  // namespace

std::unique_ptr<GLContext> GLContext::createWindow(const WindowOptions& options,
                                                   std::string* error) {
    if (!ensureVideo(false, error)) return nullptr;
    requestCoreProfile();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // The constructor is private, so make_unique cannot reach it. From here on the destructor
    // releases whatever was made if a later step fails.
    std::unique_ptr<GLContext> ctx(new GLContext());
    ctx->_kind = Kind::Window;
    ctx->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!ctx->_window) {
        setError(error, std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    ctx->_sdlContext = SDL_GL_CreateContext(ctx->_window);
    if (!ctx->_sdlContext) {
        setError(error, std::string("cannot create a GL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    // Applies to the current context, which creating it has just made this one. The result is not
    // checked: a driver that refuses the interval still gives a usable window.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    ctx->_width = options.width;
    ctx->_height = options.height;
    return ctx;
}

std::unique_ptr<GLContext> GLContext::createOffscreen(int width, int height, std::string* error) {
    // Keeps the reason the SDL path failed, apart from the caller's error, so that both reasons
    // can be reported if the EGL path fails as well.
    std::string why;
    if (ensureVideo(true, &why)) {
        requestCoreProfile();
        std::unique_ptr<GLContext> ctx(new GLContext());
        ctx->_kind = Kind::Offscreen;
        ctx->_width = width;
        ctx->_height = height;
        ctx->_window =
            SDL_CreateWindow("pelio", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (ctx->_window) ctx->_sdlContext = SDL_GL_CreateContext(ctx->_window);
        if (ctx->_sdlContext) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(ctx->_window, &w, &h);
            // With the exact size the window's own framebuffer serves: _fbo stays 0, and
            // defaultFramebuffer() returns that.
            if (w == width && h == height) return ctx;
            // A hidden window of another driver may not get the asked size: draw into our own
            // framebuffer instead.
            if (ctx->createSurfaceFramebuffer(width, height, &why)) return ctx;
        } else {
            why = std::string("SDL offscreen context: ") + SDL_GetError();
        }
    }
    // The SDL attempt, if there was one, has been destroyed by now, its window and context with
    // it.
    auto ctx = createSurfaceless(width, height, error);
    if (!ctx && error) *error = why + "; " + *error;
    return ctx;
}

std::unique_ptr<GLContext> GLContext::createSurfaceless(int width, int height, std::string* error) {
    // An extension entry point, so it is looked up at run time and may be missing.
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        setError(error, "EGL has no platform displays");
        return nullptr;
    }
    EGLDisplay dpy =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) {
        setError(error, "no surfaceless EGL display");
        return nullptr;
    }
    // The display is never terminated, for the same reason the SDL GL library stays loaded.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        setError(error, "EGL has no desktop OpenGL");
        return nullptr;
    }
    // Drawn into framebuffer objects only, so no configuration is needed where the display takes
    // none; a context sharing this one must then be made without one too (with the chosen one,
    // llvmpipe refused a sharing context now and then).
    EGLConfig config = EGL_NO_CONFIG_KHR;
    const char* extensions = eglQueryString(dpy, EGL_EXTENSIONS);
    // Without the extension a context needs a real configuration, so one with eight bits a channel
    // is chosen. It is kept in _eglConfig, since createShared has to pass the same one.
    if (!extensions || !std::strstr(extensions, "EGL_KHR_no_config_context")) {
        const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_ALPHA_SIZE,
                                        8,
                                        EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(dpy, configAttribs, &config, 1, &count) || count < 1) {
            setError(error, "no EGL configuration for OpenGL");
            return nullptr;
        }
    }
    EGLContext egl = eglCreateContext(dpy, config, EGL_NO_CONTEXT, CORE_33);
    if (egl == EGL_NO_CONTEXT) {
        setError(error, "cannot create a surfaceless GL 3.3 core context");
        return nullptr;
    }
    // Owns the EGL context once the fields below are set, so the failures after them destroy it.
    std::unique_ptr<GLContext> ctx(new GLContext());
    ctx->_kind = Kind::Surfaceless;
    ctx->_eglDisplay = dpy;
    ctx->_eglContext = egl;
    ctx->_eglConfig = config;
    ctx->_width = width;
    ctx->_height = height;
    // There is no surface behind this context, so it needs a framebuffer object to draw into, and
    // that can only be made while the context is current.
    if (!ctx->makeCurrent()) {
        setError(error, "cannot make the surfaceless context current");
        return nullptr;
    }
    if (!ctx->createSurfaceFramebuffer(width, height, error)) return nullptr;
    return ctx;
}

// Needs this context current, and leaves the new framebuffer bound. The names go straight into the
// members, so when the framebuffer is incomplete the destructor still deletes them.
bool GLContext::createSurfaceFramebuffer(int width, int height, std::string* error) {
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glGenRenderbuffers(1, &_stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
    // Depth and stencil share one buffer, attached to both points at once; its eight stencil bits
    // match what requestCoreProfile asks of a window.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              _stencilBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        setError(error, "offscreen framebuffer incomplete");
        return false;
    }
    _width = width;
    _height = height;
    return true;
}

GLContext::~GLContext() {
    // Deleting names acts on the current context. If this one cannot be made current, as when
    // creation failed before there was a context, the deletes are skipped so they cannot hit
    // another context's objects.
    if (makeCurrent()) {
        if (_fbo) glDeleteFramebuffers(1, &_fbo);
        if (_colorBuffer) glDeleteRenderbuffers(1, &_colorBuffer);
        if (_stencilBuffer) glDeleteRenderbuffers(1, &_stencilBuffer);
    }
    // The context goes before the window it is attached to, and is detached from this thread
    // first.
    if (_sdlContext) {
        SDL_GL_MakeCurrent(_window, nullptr);
        SDL_GL_DeleteContext(_sdlContext);
    }
    if (_window) SDL_DestroyWindow(_window);
    if (_eglContext) {
        // EGL puts off destroying a context that is still current, so it is let go first.
        eglMakeCurrent(_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_eglDisplay, _eglContext);
    }
}

std::unique_ptr<GLContext::Shared> GLContext::createShared(std::string* error) {
    std::unique_ptr<Shared> shared(new Shared());
    if (_eglContext) {
        shared->_eglDisplay = _eglDisplay;
        shared->_eglContext = eglCreateContext(_eglDisplay, _eglConfig, _eglContext, CORE_33);
        if (shared->_eglContext == EGL_NO_CONTEXT) {
            // Stored as a plain null, so the destructor of the half-built object finds nothing to
            // destroy.
            shared->_eglContext = nullptr;
            setError(error, "cannot create a sharing EGL context");
            return nullptr;
        }
        return shared;
    }
    if (!_sdlContext) {
        setError(error, "no context to share");
        return nullptr;
    }
    // Asked for as this context was, sharing with it: SDL shares with the current context.
    if (!makeCurrent()) {
        setError(error, std::string("cannot make the context current: ") + SDL_GetError());
        return nullptr;
    }
    shared->_window =
        SDL_CreateWindow("pelio loader", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (shared->_window) {
        // The flag is global to SDL, so it is set around this one call only; left on, a later
        // context could share with whichever was current at the time.
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        shared->_sdlContext = SDL_GL_CreateContext(shared->_window);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    }
    // Copied before makeCurrent() below, which can replace SDL's message with its own.
    const std::string why = SDL_GetError();
    // Making a context makes it current: this one is again.
    makeCurrent();
    if (!shared->_sdlContext) {
        setError(error, "cannot create a sharing GL context: " + why);
        return nullptr;
    }
    return shared;
}

// Does not detach the context from any thread: the thread that used it calls release() before this
// runs. As above, the context goes before its window.
GLContext::Shared::~Shared() {
    if (_sdlContext) SDL_GL_DeleteContext(_sdlContext);
    if (_window) SDL_DestroyWindow(_window);
    if (_eglContext) eglDestroyContext(_eglDisplay, _eglContext);
}

// The EGL context is bound without a surface, which is enough for filling textures. False when
// there is no context at all.
bool GLContext::Shared::makeCurrent() {
    if (_sdlContext) return SDL_GL_MakeCurrent(_window, _sdlContext) == 0;
    if (_eglContext)
        return eglMakeCurrent(_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, _eglContext) == EGL_TRUE;
    return false;
}

void GLContext::Shared::release() {
    if (_sdlContext) {
        SDL_GL_MakeCurrent(_window, nullptr);
        // SDL keeps the current context in the thread's storage, which it frees by itself only
        // for threads it started.
        SDL_TLSCleanup();
    }
    if (_eglContext) eglMakeCurrent(_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

// False when neither handle is set, which the destructor relies on for an object whose creation
// stopped early.
bool GLContext::makeCurrent() {
    if (_sdlContext) return SDL_GL_MakeCurrent(_window, _sdlContext) == 0;
    if (_eglContext) {
        // SDL remembers which of its contexts is current and skips making it current again:
        // told it has none, it makes its own current for real afterwards.
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext())
            SDL_GL_MakeCurrent(nullptr, nullptr);
        return eglMakeCurrent(_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, _eglContext) == EGL_TRUE;
    }
    return false;
}

void GLContext::swap() {
    // Some surfaces (offscreen windows, pbuffers) do not flush on a swap: without the flush
    // a software driver keeps every frame's commands queued until something waits on them.
    if (_kind == Kind::Window && _window) SDL_GL_SwapWindow(_window);
    glFlush();
}

// Returns without waiting for the driver to finish, unlike glFinish.
void GLContext::flush() {
    glFlush();
}

// A window is asked on each call, since it can be resized and its pixels can outnumber its units:
// 480 units wide on a display scaled by two gives 960. The other kinds keep the size they were
// made with.
int GLContext::drawableWidth() const {
    if (_kind == Kind::Window && _window) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        return w;
    }
    return _width;
}

int GLContext::drawableHeight() const {
    if (_kind == Kind::Window && _window) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        return h;
    }
    return _height;
}

}  // namespace engine::render
