#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Options.h"
#include "engine/app/Script.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

// Lets code built against older trees (benchmarks of a baseline) ask for the frame log.
#define PELIO_APP_HAS_FRAME_LOG 1

namespace engine::net {
class HttpClient;
}  // namespace engine::net

namespace engine::device {
class Platform;
class OverlayView;
}  // namespace engine::device

namespace engine::render {
class GLContext;
class GLRenderer;
}  // namespace engine::render

namespace engine::app {

// The main loop around one stage. A frame (step()):
//   1. the script's input for this frame goes into the stage's touch queue;
//   2. the stage drains its touches and sends enter-frame;
//   3. the main juggler and the game clock advance by 1/60 s;
//   4. frame-end hooks run (a network layer waits here for its requests in flight, headless);
//   5. the stage is drawn and the screenshots asked for this frame are written.
//
// The window runner paces the steps at 60 Hz and draws each one; the headless runner runs
// them back to back with no sleeping.
class App {
  public:
    static constexpr int STAGE_WIDTH = 480;
    static constexpr int STAGE_HEIGHT = 800;
    // A window run tells how to leave it: in its title, and in its first line on stderr.
    static const char* const WINDOW_TITLE;
    static const char* const WINDOW_HINT;

    // The renderer the options call for: a window with GL; headless the null renderer, or
    // offscreen GL when screenshots are asked for (--screenshot or `shot` in the script).
    // Also loads the script. Null on failure, with the reason in `error`: also when a window
    // is asked for and no display would show it. `contextUp` runs once a GL context is made,
    // before the renderer compiles its program: work that may overlap that compile.
    static std::unique_ptr<App> create(const Options& options, std::string* error = nullptr,
                                       const std::function<void()>& contextUp = {});
    // Headless around a given renderer (null: a NullRenderer), for tests and benchmarks.
    explicit App(std::unique_ptr<render::Renderer> renderer = nullptr,
                 Options options = headlessOptions());
    // An app drawing with GL on that context, which shows each frame (a window) or sends it
    // (offscreen), as the game's own does; headless unless told otherwise.
    App(std::unique_ptr<render::GLContext> context, std::unique_ptr<render::GLRenderer> renderer,
        Options options = headlessOptions());
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static Options headlessOptions();

    const Options& options() const { return _options; }
    bool headless() const { return _options.headless; }
    display::Stage& stage() { return *_stage; }
    const std::shared_ptr<display::Stage>& stagePtr() const { return _stage; }
    render::Renderer& renderer() { return *_renderer; }
    // Null unless drawing with GL.
    render::GLRenderer* glRenderer() { return _gl; }

    // Frames run so far; the frame that runs next has this number.
    int64_t frame() const { return _frame; }
    void step();
    // Runs until quit(), the --frames count or (headless, without --frames) the end of the
    // script. Returns the exit code.
    int run();
    void quit(int exitCode = 0);
    bool quitting() const { return _quit; }

    ScriptPlayer& script() { return _script; }
    // Written after `frame` is drawn.
    void addScreenshot(int64_t frame, std::string path);
    // The stage as it was last drawn, as a PNG. False on failure (reported on stderr).
    bool writeScreenshot(const std::string& path);
    // The stage as it was last drawn, straight RGBA of stage size.
    std::vector<uint8_t> capture();
    // A screenshot failed at some point.
    bool screenshotFailed() const { return _shotFailed; }

    // Input, in stage units (touch id 0 is the mouse / the script's finger).
    void touch(display::TouchPhase phase, float x, float y, int id = 0);
    void backKey();
    // Typed text: to the focused text input, otherwise to onText.
    void typeText(const std::string& text);
    // The window minimised or hidden (false), shown again (true): a phone's background.
    void setActive(bool active);
    bool active() const { return _active; }
    // Off: the display list neither advances (enter-frame, tweens) nor draws; the clock,
    // replies and plug-in events go on. Phones stop the display list while in the background.
    void setRendering(bool on) { _rendering = on; }
    bool rendering() const { return _rendering; }
    // Off: the stage is not drawn at the end of each frame, though the display list still
    // advances; what a test looks at it draws itself, into render textures. On by default.
    void setStageDrawn(bool on) { _stageDrawn = on; }

    // The screen the frame log names for each frame (none: "-").
    using ScreenName = std::function<std::string_view()>;
    void setScreenName(ScreenName name) { _screenName = std::move(name); }
    // Opens the frame log (--frame-log): one line per frame, "FRAME MILLISECONDS SCREEN". False
    // (with the reason) when the file cannot be written.
    bool openFrameLog(const std::string& path, std::string* error = nullptr);

    std::function<void()> onBackKey;
    std::function<void(const std::string&)> onText;
    std::function<void(bool active)> onActivate;

    // Called at the end of each frame's logic with whether the run is headless (so the hook
    // may block until its work is done, keeping the run independent of outside speed).
    using FrameHook = std::function<void(bool headless)>;
    uint64_t addFrameEndHook(FrameHook hook);
    void removeFrameEndHook(uint64_t id);
    // Polls the client at the end of every frame. Headless, the frame first waits for the
    // client's requests in flight (each up to its timeout), so a request sent during a frame
    // is answered at the end of that same frame whatever the server's speed. The client must
    // outlive the app or be detached with removeFrameEndHook(id).
    uint64_t attachHttpClient(net::HttpClient& client);
    // The device services of the run: each frame begins with platform.beginFrame() (replies
    // and plug-in events) and ends with endFrame() (headless: requests in flight are waited
    // for); the back key and window activation go to its events, its quit request ends the
    // loop, and the stand-ins' overlays are drawn above the game. The platform must outlive
    // the app.
    void attachPlatform(device::Platform& platform);
    device::Platform* platform() { return _platform; }

  private:
    App(std::unique_ptr<render::GLContext> context, std::unique_ptr<render::Renderer> renderer,
        render::GLRenderer* gl, Options options);
    void runActions(const std::vector<ScriptAction>& actions);
    void pollWindowEvents();
    void render();
    void startLoader();
    void keepOverlayOnTop();
    void placeImeWindow();

    Options _options;
    std::unique_ptr<render::GLContext> _context;
    std::unique_ptr<render::Renderer> _renderer;
    render::GLRenderer* _gl = nullptr;
    std::shared_ptr<display::Stage> _stage;
    ScriptPlayer _script;
    struct Shot {
        int64_t frame;
        std::string path;
    };
    std::vector<Shot> _shots;
    std::vector<std::string> _pendingShots;
    struct Hook {
        uint64_t id;
        std::shared_ptr<FrameHook> fn;
    };
    std::vector<Hook> _hooks;
    uint64_t _nextHook = 1;
    int64_t _frame = 0;
    bool _quit = false;
    int _exitCode = 0;
    bool _shotFailed = false;
    bool _active = true;
    bool _rendering = true;
    bool _stageDrawn = true;
    bool _mouseDown = false;
    device::Platform* _platform = nullptr;
    std::shared_ptr<device::OverlayView> _overlayView;
    std::FILE* _frameLog = nullptr;
    ScreenName _screenName;
};

}  // namespace engine::app
