#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::render {

// An OpenGL 3.3 core context to draw into: a visible SDL window, or an offscreen surface for
// headless screenshots (SDL's "offscreen" video driver, falling back to a surfaceless EGL
// context with the frame in a framebuffer object). Create it, then a GLRenderer while it is
// current; the renderer draws into defaultFramebuffer() at drawableWidth() x drawableHeight().
class GLContext {
  public:
    enum class Kind { Window, Offscreen, Surfaceless };

    struct WindowOptions {
        std::string title = "pelio";
        int width = 480;
        int height = 800;
        bool resizable = true;
        bool vsync = true;
    };

    // Null on failure, with the reason in `error` when given.
    static std::unique_ptr<GLContext> createWindow(const WindowOptions& options,
                                                   std::string* error = nullptr);
    static std::unique_ptr<GLContext> createOffscreen(int width, int height,
                                                      std::string* error = nullptr);
    // Only the EGL path (used by createOffscreen when SDL cannot give a context).
    static std::unique_ptr<GLContext> createSurfaceless(int width, int height,
                                                        std::string* error = nullptr);

    // A context sharing this one's textures, for another thread to send pictures through while
    // this one draws. Made (and dropped) on this context's thread, with this context current,
    // which it stays; made current on the other thread only.
    class Shared {
      public:
        ~Shared();
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;
        // On the thread that uses it; release() last, as the thread ends.
        bool makeCurrent();
        void release();

      private:
        friend class GLContext;
        Shared() = default;
        // A hidden one of its own: a surface is current to one thread.
        SDL_Window* _window = nullptr;
        void* _sdlContext = nullptr;
        void* _eglDisplay = nullptr;
        void* _eglContext = nullptr;
    };
    // Null where the driver cannot share (the reason in `error`).
    std::unique_ptr<Shared> createShared(std::string* error = nullptr);

    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    Kind kind() const { return _kind; }
    bool makeCurrent();
    // Shows the frame (windows); offscreen contexts only flush.
    void swap();
    // Sends what is drawn so far, so the driver starts on it.
    void flush();
    // Output size in pixels (a window's drawable size may exceed its size on high-DPI screens).
    int drawableWidth() const;
    int drawableHeight() const;
    // The framebuffer that stands for the screen: 0, or our own object for surfaceless contexts.
    unsigned defaultFramebuffer() const { return _fbo; }
    // The SDL window, null for surfaceless contexts.
    SDL_Window* window() const { return _window; }

  private:
    GLContext() = default;
    bool createSurfaceFramebuffer(int width, int height, std::string* error);

    Kind _kind = Kind::Window;
    SDL_Window* _window = nullptr;
    void* _sdlContext = nullptr;
    void* _eglDisplay = nullptr;
    void* _eglContext = nullptr;
    void* _eglConfig = nullptr;  // null: made without one (EGL_KHR_no_config_context)
    unsigned _fbo = 0;
    unsigned _colorBuffer = 0;
    unsigned _stencilBuffer = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace engine::render
