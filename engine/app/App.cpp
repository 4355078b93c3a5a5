#include "engine/app/App.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/device/OverlayView.h"
#include "engine/device/Platform.h"
#include "engine/display/RenderContext.h"
#include "engine/display/TextInput.h"
#include "engine/media/Bitmap.h"
#include "engine/media/PictureCodec.h"
#include "engine/media/QuietStderr.h"
#include "engine/net/HttpClient.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"

namespace engine::app {

namespace {

bool scriptWantsShots(const Script& s) {
    for (const auto& c : s.commands())
        if (c.kind == ScriptCommand::Kind::Shot) return true;
    return false;
}

// Video drivers that open windows nobody sees. SDL falls back to them when no display answers;
// a player would wait in front of nothing, so a window run takes them only when asked for by
// name in SDL_VIDEODRIVER.
bool invisibleDriver(const char* name) {
    return name && (!std::strcmp(name, "offscreen") || !std::strcmp(name, "dummy") ||
                    !std::strcmp(name, "evdev"));
}

bool displayAvailable() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // The display libraries tried on the way say so each in their own words.
        media::QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    }
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (invisibleDriver(SDL_GetCurrentVideoDriver()) && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace

const char* const App::WINDOW_TITLE = "pelio - Esc is the back key; close the window to quit";
const char* const App::WINDOW_HINT =
    "pelio: close the window (or press Ctrl+C here) to quit; Esc is the back key";

Options App::headlessOptions() {
    Options o;
    o.headless = true;
    return o;
}

std::unique_ptr<App> App::create(const Options& options, std::string* error,
                                 const std::function<void()>& contextUp) {
    std::optional<Script> script;
    if (!options.script.empty()) {
        script = Script::load(options.script, error);
        if (!script) return nullptr;
    }
    bool wantsPixels = !options.screenshots.empty() || !options.contactSheet.empty() ||
                       (script && scriptWantsShots(*script));
    std::unique_ptr<render::GLContext> context;
    std::unique_ptr<render::Renderer> renderer;
    render::GLRenderer* gl = nullptr;
    std::string why;
    if (!options.headless) {
        if (!displayAvailable()) {
            if (error)
                *error =
                    "no display to show a window on (is DISPLAY or WAYLAND_DISPLAY set?); "
                    "use --headless to run without a window";
            return nullptr;
        }
        render::GLContext::WindowOptions wo;
        wo.title = WINDOW_TITLE;
        wo.width = STAGE_WIDTH;
        wo.height = STAGE_HEIGHT;
        context = render::GLContext::createWindow(wo, &why);
    } else if (wantsPixels) {
        // SDL turns SIGINT and SIGTERM into quit events, which only a window's loop reads:
        // a headless run keeps the default, so Ctrl+C stops it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        context = render::GLContext::createOffscreen(STAGE_WIDTH, STAGE_HEIGHT, &why);
    }
    if (!options.headless || wantsPixels) {
        if (!context) {
            if (error) *error = "no OpenGL context: " + why;
            return nullptr;
        }
        if (contextUp) contextUp();
        auto r = render::GLRenderer::create(*context, &why);
        if (!r) {
            if (error) *error = "no OpenGL renderer: " + why;
            return nullptr;
        }
        gl = r.get();
        renderer = std::move(r);
    }
    if (!options.headless) std::fprintf(stderr, "%s\n", WINDOW_HINT);
    std::unique_ptr<App> app(new App(std::move(context), std::move(renderer), gl, options));
    if (script) app->_script.append(*script);
    if (!options.frameLog.empty() && !app->openFrameLog(options.frameLog, error)) return nullptr;
    for (const auto& s : options.screenshots) app->addScreenshot(s.frame, s.path);
    return app;
}

App::App(std::unique_ptr<render::Renderer> renderer, Options options)
    : App(nullptr, std::move(renderer), nullptr, std::move(options)) {}

App::App(std::unique_ptr<render::GLContext> context, std::unique_ptr<render::GLRenderer> renderer,
         Options options)
    : App(std::move(context), std::unique_ptr<render::Renderer>(std::move(renderer)), nullptr,
          std::move(options)) {
    _gl = dynamic_cast<render::GLRenderer*>(_renderer.get());
    startLoader();
}

App::App(std::unique_ptr<render::GLContext> context, std::unique_ptr<render::Renderer> renderer,
         render::GLRenderer* gl, Options options)
    : _options(std::move(options)),
      _context(std::move(context)),
      _renderer(std::move(renderer)),
      _gl(gl) {
    if (!_renderer) _renderer = std::make_unique<render::NullRenderer>();
    startLoader();
    display::setCurrentRenderer(_renderer.get());
    _stage = std::make_shared<display::Stage>(STAGE_WIDTH, STAGE_HEIGHT, 0x000000);
}

void App::startLoader() {
    // In a window, big pictures go to the GPU on a thread of their own between the frames
    // (where the driver shares contexts): a headless run's frames are not shown, and send them
    // a share a frame as everywhere else.
    if (_gl && _context && !_options.headless && _gl->startLoader(*_context))
        _gl->setLoaderPaced(true);
}

App::~App() {
    // The stage (and the textures it holds) goes before the renderer and its context.
    display::TextInput::clearFocus();
    display::TextInput::overlayLayer()->removeFromParent();
    if (_overlayView) _overlayView->removeFromParent(true);
    _overlayView.reset();
    _stage->removeChildren(0, -1, true);
    _stage.reset();
    display::setCurrentRenderer(nullptr);
    _renderer.reset();
    _context.reset();
    if (_frameLog) std::fclose(_frameLog);
}

bool App::openFrameLog(const std::string& path, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        if (error) *error = "cannot write the frame log " + path + ": " + std::strerror(errno);
        return false;
    }
    // Line by line, so a hitch shows in the file while the game runs.
    std::setvbuf(f, nullptr, _IOLBF, 1 << 16);
    if (_frameLog) std::fclose(_frameLog);
    _frameLog = f;
    return true;
}

void App::addScreenshot(int64_t frame, std::string path) {
    _shots.push_back({frame, std::move(path)});
}

uint64_t App::addFrameEndHook(FrameHook hook) {
    uint64_t id = _nextHook++;
    _hooks.push_back({id, std::make_shared<FrameHook>(std::move(hook))});
    return id;
}

uint64_t App::attachHttpClient(net::HttpClient& client) {
    return addFrameEndHook([&client](bool headless) {
        if (headless && client.inFlight() > 0)
            client.waitForInFlight(
                int(client.settings().totalTimeoutMs + client.settings().connectTimeoutMs));
        client.poll();
    });
}

void App::attachPlatform(device::Platform& platform) {
    _platform = &platform;
    platform.overlays().setStageWidth(float(_stage->stageWidth()));
    if (!_overlayView) _overlayView = device::OverlayView::create(platform.overlays());
    keepOverlayOnTop();
}

void App::removeFrameEndHook(uint64_t id) {
    for (auto& h : _hooks)
        if (h.id == id) h.fn.reset();
}

void App::touch(display::TouchPhase phase, float x, float y, int id) {
    _stage->enqueueTouch(id, phase, x, y);
}

void App::backKey() {
    if (_platform) _platform->events().onBackKey();
    if (onBackKey) onBackKey();
}

void App::typeText(const std::string& text) {
    if (auto* input = display::TextInput::focused()) {
        input->insertText(text);
        return;
    }
    if (onText) onText(text);
}

void App::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    if (!active) {
        _mouseDown = false;
        _stage->cancelTouches();
    }
    if (_platform) _platform->events().setActive(active);
    if (onActivate) onActivate(active);
}

void App::quit(int exitCode) {
    _quit = true;
    _exitCode = exitCode;
}

void App::runActions(const std::vector<ScriptAction>& actions) {
    using K = ScriptAction::Kind;
    for (const auto& a : actions) {
        switch (a.kind) {
            case K::Down:
                touch(display::TouchPhase::Began, a.x, a.y);
                break;
            case K::Move:
                touch(display::TouchPhase::Moved, a.x, a.y);
                break;
            case K::Up:
                touch(display::TouchPhase::Ended, a.x, a.y);
                break;
            case K::KeyBack:
                backKey();
                break;
            case K::Text:
                typeText(a.text);
                break;
            case K::Shot:
                _pendingShots.push_back(a.text);
                break;
        }
    }
}

void App::render() {
    if (_gl && _context) _gl->setOutput(*_context);
    _stage->render(*_renderer);
}

void App::keepOverlayOnTop() {
    // Text inputs over the game, the stand-ins' overlays over everything.
    auto toTop = [this](const std::shared_ptr<display::Sprite>& layer) {
        if (layer->parent() != _stage.get() ||
            _stage->getChildIndex(layer.get()) != _stage->numChildren() - 1)
            _stage->addChild(layer);
    };
    toTop(display::TextInput::overlayLayer());
    if (_overlayView) toTop(_overlayView);
}

void App::step() {
    const auto started = std::chrono::steady_clock::now();
    if (_gl) _gl->frameBegins();
    keepOverlayOnTop();
    runActions(_script.next());
    if (_platform) _platform->beginFrame();
    if (_rendering) {
        _stage->advanceFrame(core::FRAME_TIME);
        core::Juggler::main().advanceTime(core::FRAME_TIME);
    }
    core::Clock::main().advance();
    // Hooks may add or remove hooks: each is held (not copied) through its call.
    for (size_t i = 0; i < _hooks.size(); ++i) {
        if (std::shared_ptr<FrameHook> fn = _hooks[i].fn) (*fn)(headless());
    }
    std::erase_if(_hooks, [](const Hook& h) { return !h.fn; });
    if (_platform) {
        _platform->endFrame(headless());
        if (_platform->events().quitRequested()) quit(_exitCode);
    }

    keepOverlayOnTop();
    if (_rendering && _stageDrawn) render();
    for (const auto& s : _shots)
        if (s.frame == _frame) writeScreenshot(s.path);
    for (const auto& p : _pendingShots) writeScreenshot(p);
    _pendingShots.clear();
    if (_rendering) {
        // The frame goes to the driver first, which draws it while the work for later goes on.
        if (_context) _context->flush();
        core::Juggler::afterDraw().advanceTime(core::FRAME_TIME);
    }
    // Headless contexts only flush: their frames are sent too, not queued until a read.
    if (_context) _context->swap();
    if (_frame == _options.markFrame) {
        // Timing the start-up: the line leaves as soon as the frame has been sent.
        std::printf("frame %lld\n", static_cast<long long>(_frame));
        std::fflush(stdout);
    }
    if (_frameLog) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        const std::string_view screen = _screenName ? _screenName() : std::string_view();
        std::fprintf(_frameLog, "%lld %.3f %.*s\n", static_cast<long long>(_frame), ms,
                     screen.empty() ? 1 : int(screen.size()), screen.empty() ? "-" : screen.data());
    }
    ++_frame;
}

std::vector<uint8_t> App::capture() {
    return _renderer->readPixels({0, 0, float(STAGE_WIDTH), float(STAGE_HEIGHT)});
}

bool App::writeScreenshot(const std::string& path) {
    std::vector<uint8_t> px = capture();
    bool ok = px.size() == size_t(STAGE_WIDTH) * STAGE_HEIGHT * 4;
    if (ok)
        ok = media::PictureCodec::writePng(
            media::Bitmap::fromRgba(STAGE_WIDTH, STAGE_HEIGHT, px.data()), path);
    if (!ok) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", path.c_str());
        _shotFailed = true;
    }
    return ok;
}

void App::pollWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit(0);
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    backKey();
                else if (auto* input = display::TextInput::focused())
                    input->keyDown(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                typeText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                if (auto* input = display::TextInput::focused()) input->setComposition(e.edit.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                if (!_gl || !_context || !_context->window()) break;
                if (e.type == SDL_MOUSEMOTION && !_mouseDown) break;
                if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
                int mx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
                int my = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
                // Window coordinates to drawable pixels (high-DPI screens), then to stage units.
                int ww = 1, wh = 1;
                SDL_GetWindowSize(_context->window(), &ww, &wh);
                float px = mx * float(_context->drawableWidth()) / float(std::max(ww, 1));
                float py = my * float(_context->drawableHeight()) / float(std::max(wh, 1));
                Point p = _gl->outputToStage(px, py);
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    _mouseDown = true;
                    touch(display::TouchPhase::Began, p.x, p.y);
                } else if (e.type == SDL_MOUSEBUTTONUP) {
                    if (!_mouseDown) break;
                    _mouseDown = false;
                    touch(display::TouchPhase::Ended, p.x, p.y);
                } else {
                    touch(display::TouchPhase::Moved, p.x, p.y);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                // The renderer's loader keeps a hidden window of its own: only the game's counts.
                if (!_context || !_context->window() ||
                    e.window.windowID != SDL_GetWindowID(_context->window()))
                    break;
                switch (e.window.event) {
                    // A window behind another or without the focus is still on screen: only
                    // a minimised or hidden one is the phone's app in the background.
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        setActive(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        setActive(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The button's release goes to the window that took the focus.
                        if (_mouseDown) {
                            _mouseDown = false;
                            _stage->cancelTouches();
                        }
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        // SDL says quit only when the last window closes: the loader's hidden
                        // one outlives the game's.
                        quit(0);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

// Puts the IME's candidate window under the focused input (window coordinates).
void App::placeImeWindow() {
    auto* input = display::TextInput::focused();
    if (!input || !_gl || !_context || !_context->window()) return;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_context->window(), &ww, &wh);
    float toWindow = float(ww) / float(std::max(1, _context->drawableWidth()));
    Rect vp = _gl->stageViewport();
    float s = _gl->stageScale() * toWindow;
    Rect r = input->viewPort();
    SDL_Rect rect{int(vp.x * toWindow + r.x * s), int(vp.y * toWindow + r.y * s), int(r.width * s),
                  int(r.height * s)};
    SDL_SetTextInputRect(&rect);
}

int App::run() {
    const int64_t limit = _options.frames;
    // A cooking autoplay run ends by itself (the dish done, or a step that cannot be finished).
    bool untilScriptEnds = headless() && limit < 0 && !_options.script.empty() &&
                           !(_options.autoplay && _options.cookShop >= 0);
    if (headless()) {
        while (!_quit) {
            if (limit >= 0 && _frame >= limit) break;
            if (untilScriptEnds && _script.finished()) break;
            step();
        }
    } else {
        const double freq = double(SDL_GetPerformanceFrequency());
        double next = double(SDL_GetPerformanceCounter()) / freq;
        bool textOn = false;
        while (!_quit) {
            pollWindowEvents();
            if (_quit || (limit >= 0 && _frame >= limit)) break;
            bool wantText = display::TextInput::focused() != nullptr;
            if (wantText != textOn) {
                textOn = wantText;
                if (textOn) {
                    placeImeWindow();
                    SDL_StartTextInput();
                } else {
                    SDL_StopTextInput();
                }
            }
            step();
            next += core::FRAME_TIME;
            double now = double(SDL_GetPerformanceCounter()) / freq;
            if (_gl)
                _gl->frameSent(std::chrono::steady_clock::now() +
                               std::chrono::microseconds(int64_t(std::max(0.0, next - now) * 1e6)));
            if (next > now) {
                SDL_Delay(Uint32((next - now) * 1000));
            } else if (now - next > 0.25) {
                next = now;  // far behind (debugger, suspend): do not race to catch up
            }
        }
        if (textOn) SDL_StopTextInput();
    }
    // A screenshot asked for a frame the run never reached is a failure too, not a silent skip,
    // whether it was asked for on the command line or by a script line still to come.
    auto unreached = [this](int64_t frame, const std::string& path) {
        std::fprintf(stderr, "screenshot: frame %lld was never reached (ran %lld frames): %s\n",
                     static_cast<long long>(frame), static_cast<long long>(_frame), path.c_str());
        _shotFailed = true;
    };
    for (const auto& s : _shots)
        if (s.frame >= _frame) unreached(s.frame, s.path);
    for (const auto& s : _script.pendingShots()) unreached(_frame + s.inFrames, s.path);
    if (_shotFailed && _exitCode == 0) return 1;
    return _exitCode;
}

}  // namespace engine::app
