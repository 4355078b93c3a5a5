/*
 * Runs the App frame by frame and checks what happens in which frame: touches, juggler calls,
 * drawing, frame end hooks, text input, HTTP replies, screenshots and window events. Most tests
 * drive it through a Harness, which feeds input and advances whole frames; the others call run()
 * and look at its exit code and the frame it stopped on. During a frame frame() still gives that
 * frame's number, counted from 0, and it goes up once the frame is complete. The jugglers, the
 * main clock and the text focus are reached through static functions, so they are shared beyond a
 * single App.
 */
#include "engine/app/App.h"

#include <SDL2/SDL.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/Harness.h"
#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/device/Platform.h"
#include "engine/display/Quad.h"
#include "engine/display/TextInput.h"
#include "engine/display/TouchEvent.h"
#include "engine/media/PictureCodec.h"
#include "engine/net/HttpClient.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"

using namespace engine;
using namespace engine::app;
using display::TouchPhase;

namespace {

// Records every touch the stage sees as "frame:phase@x,y".
struct TouchLog {
    std::ostringstream out;
    // The listener refers to both the log and the harness, so both have to outlive the touches
    // they record.
    explicit TouchLog(Harness& h) {
        h.stage().addEventListener(display::TouchEvent::TOUCH, [this, &h](core::Event& e) {
            auto& t = static_cast<display::TouchEvent&>(e).touch();
            // The phase serves as the index here, so the names must stand in the order of the
            // TouchPhase values.
            const char* ph[] = {"began", "moved", "ended"};
            out << h.frame() << ":" << ph[int(t.phase())] << "@" << t.globalX() << ","
                << t.globalY() << " ";
        });
    }
};

// An app that draws `frames` frames in an offscreen SDL window, and the window's id; none (and
// why) when no window can be made.
std::unique_ptr<App> windowedApp(int64_t frames, uint32_t& id, std::string& why) {
    auto context = render::GLContext::createOffscreen(480, 800, &why);
    // Having no window is a matter of the machine, so the caller gets null and the reason and can
    // skip. A window without a renderer counts as a failure below.
    if (!context || !context->window()) return nullptr;
    auto renderer = render::GLRenderer::create(*context, &why);
    if (!renderer) {
        ADD_FAILURE() << "a window without a renderer: " << why;
        return nullptr;
    }
    // Read before the context moves into the App, after which the local pointer is empty.
    id = SDL_GetWindowID(context->window());
    Options options;
    options.frames = frames;
    return std::make_unique<App>(std::move(context), std::move(renderer), options);
}

// An event of the window `id`, queued as SDL queues its own.
void sendWindowEvent(uint32_t id, uint8_t event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = id;
    // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it and a
    // negative value is an error.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

TEST(AppHarness, ScriptTouchesReachTheStageOnTheirFrames) {
    Harness h;
    TouchLog log(h);
    // The tap takes frames 0 and 1, and the wait of 0.05 s takes three more, 2 to 4. The drag
    // begins in frame 5, moves for 1/30 s, which is two frames, and ends in frame 8, so nine
    // frames are complete.
    h.tap(100, 200);
    h.wait(0.05);
    h.drag(0, 0, 20, 40, 1.0 / 30);
    EXPECT_EQ(
        log.out.str(),
        "0:began@100,200 1:ended@100,200 5:began@0,0 6:moved@10,20 7:moved@20,40 8:ended@20,40 ");
    EXPECT_EQ(h.frame(), 9);
    std::string err;
    // A script that does not parse uses up no frame: the three commands of the next one, a frame
    // each, lead from 9 to 12.
    EXPECT_FALSE(h.run("tap 1", &err));
    EXPECT_TRUE(h.run("down 5 5\nmove 6 6\nup 6 6"));
    EXPECT_EQ(h.frame(), 12);
}

TEST(AppHarness, JugglerAndClockAdvanceOncePerFrame) {
    Harness h;
    int64_t firedAt = -1;
    // 0.1 s is six frames of 1/60 s.
    core::Juggler::main().delayedCall(0.1, [&] { firedAt = h.frame(); });
    h.frames(10);
    // The frame counter counts completed frames; the call fires during the sixth.
    EXPECT_EQ(firedAt, 5);
}

// Work for later runs once a frame, after that frame is drawn (the main juggler's, before it);
// like the main juggler's, it holds while nothing is drawn.
TEST(AppHarness, WorkAfterDrawingRunsOnceAFrameOnceTheFrameIsDrawn) {
    // Counts the finished drawings, so a callback can tell whether it runs before or after the
    // drawing of its frame.
    struct Counting : render::NullRenderer {
        void endFrame() override {
            ++ends;
            NullRenderer::endFrame();
        }
        int ends = 0;
    };
    auto owned = std::make_unique<Counting>();
    // Taken before the pointer moves into the App, which owns the renderer from then on and keeps
    // this reference valid.
    Counting& r = *owned;
    Harness h(std::make_unique<App>(std::move(owned)));
    std::vector<int> before, after;
    core::Juggler::main().repeatCall(
        core::FRAME_TIME, [&] { before.push_back(r.ends); }, 0);
    core::Juggler::afterDraw().repeatCall(
        core::FRAME_TIME, [&] { after.push_back(r.ends); }, 0);
    h.frames(3);
    // In the first frame the main juggler sees 0 finished drawings and the other one sees 1, and
    // so on for each frame.
    EXPECT_EQ(before, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(after, (std::vector<int>{1, 2, 3}));
    h.app().setRendering(false);
    h.frames(2);
    EXPECT_EQ(after.size(), 3u);
    h.app().setRendering(true);
    h.frames(1);
    // The count goes from 3 to 4 across the two held frames, so the renderer finished no drawing
    // in them either.
    EXPECT_EQ(after.back(), 4);
}

TEST(AppHarness, StoppedRenderingHoldsTheDisplayListButNotTheClockOrHooks) {
    Harness h;
    int enterFrames = 0, hooks = 0;
    bool fired = false;
    h.stage().addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { ++enterFrames; });
    // This call is due after three frames. Ten frames pass without it because the juggler's time
    // stands still as well, and the three drawn frames afterwards bring it.
    core::Juggler::main().delayedCall(0.05, [&] { fired = true; });
    h.app().addFrameEndHook([&](bool) { ++hooks; });
    int64_t clockBefore = core::Clock::main().frame();
    h.app().setRendering(false);
    h.frames(10);
    EXPECT_EQ(enterFrames, 0);
    EXPECT_FALSE(fired);
    EXPECT_EQ(hooks, 10);
    EXPECT_EQ(core::Clock::main().frame() - clockBefore, 10);
    h.app().setRendering(true);
    h.frames(3);
    EXPECT_EQ(enterFrames, 3);
    EXPECT_TRUE(fired);
}

TEST(AppHarness, FrameEndHooksRunEachFrameAndCanBeRemoved) {
    Harness h;
    std::vector<int64_t> frames;
    uint64_t id = 0;
    // The hook captures id by reference because the value is assigned only once addFrameEndHook
    // returns. In its third call, at the end of frame 2, the hook takes itself off, so frames 3
    // and 4 leave no entry.
    id = h.app().addFrameEndHook([&](bool headless) {
        EXPECT_TRUE(headless);
        frames.push_back(h.frame());
        if (frames.size() == 3) h.app().removeFrameEndHook(id);
    });
    h.frames(5);
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 2}));
}

// A hook that adds hooks (the vector grows under it) or removes itself runs to its end intact.
TEST(AppHarness, AHookThatAddsAndRemovesHooksDuringItsCallStaysWhole) {
    Harness h;
    std::vector<std::string> log;
    uint64_t self = 0;
    const std::string big(64, 'x');  // captures beyond a function's small buffer
    self = h.app().addFrameEndHook([&, big](bool) {
        for (int i = 0; i < 20; ++i)
            h.app().addFrameEndHook([&log, i](bool) {
                if (i == 0) log.push_back("added");
            });
        h.app().removeFrameEndHook(self);
        // Reads the captured string after the list has grown and the hook has been removed. It
        // gives 64 only if the running function was neither moved nor destroyed under the call.
        log.push_back("self " + std::to_string(big.size()));
    });
    h.frames(2);
    // Two frames give two "added" lines, so the new hooks already run at the end of the frame in
    // which they were added, after the hook that added them.
    EXPECT_EQ(log, (std::vector<std::string>{"self 64", "added", "added"}));
}

TEST(AppRun, TheFrameLogHasALinePerFrameWithItsTimeAndScreen) {
    auto path = std::filesystem::temp_directory_path() /
                ("pelio-frame-log-" + std::to_string(::getpid()) + ".txt");
    {
        // The App lives only in this block, so the log file is closed and complete before it is
        // read back.
        Options o = App::headlessOptions();
        o.frames = 3;
        o.frameLog = path.string();
        std::string why;
        auto a = App::create(o, &why);
        ASSERT_TRUE(a) << why;
        std::string screen;
        a->setScreenName([&screen] { return std::string_view(screen); });
        // The name changes at the end of frame 1, and the line for frame 1 must already show it,
        // so a line is written after the hooks of its frame.
        a->addFrameEndHook([&](bool) { screen = a->frame() == 0 ? "" : "Street"; });
        EXPECT_EQ(a->run(), 0);
    }
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::istringstream s(lines[i]);
        int64_t frame = -1;
        double ms = -1;
        std::string screen;
        ASSERT_TRUE(s >> frame >> ms >> screen) << lines[i];
        EXPECT_EQ(frame, int64_t(i));
        EXPECT_GE(ms, 0);
        // An empty screen name is written as "-", which keeps three fields on each line for
        // readers that split at spaces.
        EXPECT_EQ(screen, i == 0 ? "-" : "Street");
    }

    // A log that cannot be opened stops the creation of the App, with the reason in the error
    // text, instead of letting it run without a log.
    Options bad = App::headlessOptions();
    bad.frameLog = "/nonexistent-folder/frames.txt";
    std::string why;
    EXPECT_FALSE(App::create(bad, &why));
    EXPECT_NE(why.find("frame log"), std::string::npos) << why;
}

TEST(AppHarness, BackKeyAndTextGoWhereTheyBelong) {
    Harness h;
    int backs = 0;
    std::string typed;
    h.app().onBackKey = [&] { ++backs; };
    h.app().onText = [&](const std::string& s) { typed += s; };
    h.keyBack();
    h.text("free");
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(typed, "free");

    display::TextInput input;
    // The field spans x 165 to 315 and y 325 to 349, so the tap at 200,335 falls inside it.
    input.setViewPort({165, 325, 150, 24});
    input.setMaxChars(12);
    std::string events;
    input.addEventListener(display::TextInput::FOCUS_IN, [&](core::Event&) { events += "in "; });
    input.addEventListener(display::TextInput::FOCUS_OUT, [&](core::Event&) { events += "out "; });
    input.addEventListener(core::Event::CHANGE, [&](core::Event&) { events += "change "; });
    // A tap on it starts the edit; typing fills it up to the limit.
    h.tap(200, 335);
    EXPECT_TRUE(input.hasFocus());
    h.text("닉네임");
    h.text("abcdefghijklmnop");
    // The limit counts characters, not bytes: the three Hangul syllables, nine bytes in UTF-8,
    // leave room for nine of the sixteen letters.
    EXPECT_EQ(input.text(), "닉네임abcdefghi");
    EXPECT_EQ(typed, "free");
    input.keyDown(8);  // Backspace
    EXPECT_EQ(input.text(), "닉네임abcdefgh");
    // Hiding the field ends the edit, so the next text goes to the App's onText handler again.
    input.setVisible(false);
    EXPECT_FALSE(input.hasFocus());
    h.text("x");
    EXPECT_EQ(input.text(), "닉네임abcdefgh");
    EXPECT_EQ(typed, "freex");
    // The three changes are the Korean text, the letters and the Backspace; the "x" typed after
    // the field was hidden adds none.
    EXPECT_EQ(events, "in change change change out ");
    // Hidden inputs take no focus; focus moves between inputs.
    input.assignFocus();
    EXPECT_FALSE(input.hasFocus());
    input.setVisible(true);
    display::TextInput other;
    input.assignFocus();
    other.assignFocus();
    EXPECT_FALSE(input.hasFocus());
    EXPECT_EQ(display::TextInput::focused(), &other);
}

TEST(AppHarness, DestroyedFocusedInputLeavesNoDanglingFocus) {
    Harness h;
    {
        display::TextInput input;
        input.assignFocus();
        EXPECT_EQ(display::TextInput::focused(), &input);
    }
    // The focused input is kept in a static pointer, which the destructor has to clear. The text
    // that follows would otherwise be sent to a destroyed object.
    EXPECT_EQ(display::TextInput::focused(), nullptr);
    h.text("safe");
}

TEST(AppRun, StopsAfterFramesOrAtTheEndOfTheScript) {
    Options o = App::headlessOptions();
    o.frames = 7;
    App a(nullptr, o);
    EXPECT_EQ(a.run(), 0);
    EXPECT_EQ(a.frame(), 7);

    Options q = App::headlessOptions();
    App b(nullptr, q);
    b.script().append(*Script::parse("frames 4"));
    int quitAt = -1;
    b.addFrameEndHook([&](bool) {
        if (b.frame() == 2) {
            quitAt = 2;
            // Quitting lets the current frame finish, so the run ends with 3 completed frames, one
            // short of the script's four, and returns the code given here.
            b.quit(3);
        }
    });
    EXPECT_EQ(b.run(), 3);
    EXPECT_EQ(quitAt, 2);
    EXPECT_EQ(b.frame(), 3);
}

TEST(AppRun, ScreenshotOnTheNullRendererIsAWhiteStagePng) {
    auto dir =
        std::filesystem::temp_directory_path() / ("pelio_app_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Options o = App::headlessOptions();
    o.frames = 3;
    App a(nullptr, o);
    a.stage().addChild(std::make_shared<display::Quad>(10, 10, 0xFF0000));
    a.addScreenshot(2, (dir / "s.png").string());
    // The folders on this path do not exist and are not created, so this picture fails. The run
    // goes on all the same, and the picture of frame 2 is still written.
    a.addScreenshot(1, (dir / "missing-dir" / "x" / "s.png").string());
    EXPECT_EQ(a.run(), 1) << "a failed screenshot makes the run fail";
    auto png = media::PictureCodec::decodeFile((dir / "s.png").string());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 480);
    EXPECT_EQ(png->height(), 800);

    // A frame the run never reaches fails the run instead of passing silently.
    Options late = App::headlessOptions();
    // Two frames are far from frame 5, so the picture is never taken; the run reports that with
    // exit code 1 and leaves no file.
    late.frames = 2;
    App b(nullptr, late);
    b.addScreenshot(5, (dir / "late.png").string());
    EXPECT_EQ(b.run(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
    std::filesystem::remove_all(dir);
}

TEST(AppCreate, WorkBesideTheRenderersCompileRunsOnlyWhenAGLContextIsMade) {
    struct Case {
        const char* name;
        bool screenshot;  // headless asks for offscreen GL only to take pictures
        int calls;
    };
    const Case cases[] = {{"offscreen GL", true, 1}, {"null renderer", false, 0}};
    for (const auto& c : cases) {
        Options o = App::headlessOptions();
        // The request alone makes the App ask for a GL context. The frame number does not matter,
        // since this App is never run.
        if (c.screenshot) o.screenshots.push_back({1000000, "never.png"});
        int calls = 0;
        std::string error;
        auto app = App::create(o, &error, [&calls] { ++calls; });
        ASSERT_TRUE(app) << c.name << ": " << error;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST(AppRun, ScriptShotsTheRunNeverReachesFailItLikeCommandLineOnes) {
    auto dir =
        std::filesystem::temp_directory_path() / ("pelio_app_shots_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        int64_t frames;  // -1: until the script ends
        int64_t quitAt;  // -1: no quit
        const char* script;
        int rc;
        bool written;
    };
    // In the second case, "wait 1" stands for 60 frames and the limit of 10 comes first. In the
    // third, the quit in frame 2 comes before the shot that waits behind four frames. In the last,
    // frames 0 and 1 pass and frame 2 is still within the limit of three.
    const Case cases[] = {
        {"taken", -1, -1, "frames 2\nshot $", 0, true},
        {"frames end first", 10, -1, "wait 1\nshot $", 1, false},
        {"game quits first", -1, 2, "frames 4\nshot $", 1, false},
        {"taken on the last frame", 3, -1, "frames 2\nshot $", 0, true},
    };
    for (const auto& c : cases) {
        // The case names contain spaces, so the shot command has to take such a path as a whole.
        auto path = dir / (std::string(c.name) + ".png");
        std::string source = c.script;
        source.replace(source.find('$'), 1, path.string());
        Options o = App::headlessOptions();
        o.frames = c.frames;
        o.script = "s.txt";  // only its presence matters: the run ends with the script
        App a(nullptr, o);
        a.script().append(*Script::parse(source));
        if (c.quitAt >= 0)
            a.addFrameEndHook([&a, &c](bool) {
                // The game asks for exit code 0, yet the case expects 1: a missed shot outweighs
                // the code the game gave.
                if (a.frame() == c.quitAt) a.quit(0);
            });
        EXPECT_EQ(a.run(), c.rc) << c.name;
        EXPECT_EQ(std::filesystem::exists(path), c.written) << c.name;
    }
    std::filesystem::remove_all(dir);
}

TEST(AppHarness, TextInputStaysAboveTheGameAndShowsComposition) {
    Harness h;
    display::TextInput input;
    input.setViewPort({100, 100, 150, 24});
    // Built later than the input, a full-stage cover must not hide it.
    auto cover = h.stage().addChild(std::make_shared<display::Quad>(480, 800, 0x000000));
    int coverTouches = 0;
    cover->addEventListener(display::TouchEvent::TOUCH, [&](core::Event&) { ++coverTouches; });
    h.tap(120, 110);
    EXPECT_TRUE(input.hasFocus());
    EXPECT_EQ(coverTouches, 0);
    // The layer with the text inputs stays the last child of the stage, and so in front, although
    // the cover was added after it.
    EXPECT_EQ(h.stage().getChildAt(h.stage().numChildren() - 1),
              display::TextInput::overlayLayer().get());
    // IME composition shows but is not text until committed.
    input.setComposition("하");
    EXPECT_EQ(input.text(), "");
    EXPECT_EQ(input.composition(), "하");
    // The committed text replaces the composition, which is empty afterwards.
    h.text("한");
    EXPECT_EQ(input.text(), "한");
    EXPECT_EQ(input.composition(), "");
    // Line breaks and control characters never enter a one-line input.
    h.text("a\nb\tc");
    // Only the line break and the tab are dropped; the letters around them are kept.
    EXPECT_EQ(input.text(), "한abc");
    input.keyDown(13);  // Return ends the edit
    EXPECT_FALSE(input.hasFocus());
    // Not touchable: a tap goes through to the game.
    input.setTouchable(false);
    h.tap(120, 110);
    EXPECT_FALSE(input.hasFocus());
    // One tap is two touches, began and ended. The first tap of the test reached the input alone,
    // so both come from this one.
    EXPECT_EQ(coverTouches, 2);
}

TEST(AppHarness, HttpRepliesArriveAtTheEndOfTheFrameThatSentThem) {
    Harness h;
    net::HttpClient client;
    // Requests under this prefix are answered by the function, without any network.
    client.mount("http://game.test/", [](const net::HttpRequest&) {
        net::HttpResponse r;
        r.status = 200;
        r.body = "ok";
        return std::optional<net::HttpResponse>(r);
    });
    h.app().attachHttpClient(client);
    std::vector<std::string> log;
    auto sendAt = [&](const char* what) {
        net::HttpRequest req;
        req.url = std::string("http://game.test/") + what;
        client.send(
            req, {},
            [&, what](const net::HttpResponse&) {
                // Reads the frame number when the reply arrives, not when the request was sent, so
                // the log shows any delay between the two.
                log.push_back(std::string(what) + "@" + std::to_string(h.frame()));
            },
            [&](const net::HttpError&) { log.push_back("error"); });
    };
    // 0.05 s is three frames, so the request leaves in the third, frame 2, and "a@2" means the
    // reply came before that frame was complete.
    core::Juggler::main().delayedCall(0.05, [&] { sendAt("a"); });  // during frame 2
    h.frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a@2"}));
}

namespace {

// A loopback HTTP server that answers `count` requests with "ok", one connection each.
struct TinyServer {
    int fd = -1;
    int port = 0;
    std::thread thread;
    // Port 0, left from the zeroed address, lets the system choose a free port, and getsockname
    // reads back which one it was. The thread starts last, when the socket is already listening,
    // so a client can connect as soon as the constructor returns.
    explicit TinyServer(int count) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        thread = std::thread([this, count] {
            for (int i = 0; i < count; ++i) {
                int c = ::accept(fd, nullptr, nullptr);
                if (c < 0) return;
                std::string req;
                char buf[1024];
                // A request may arrive in several pieces, so reading goes on until the blank line
                // that ends the headers, or until the peer closes.
                while (req.find("\r\n\r\n") == std::string::npos) {
                    ssize_t n = ::recv(c, buf, sizeof buf, 0);
                    if (n <= 0) break;
                    req.append(buf, size_t(n));
                }
                // Content-Length matches the two bytes of "ok", and the size sent leaves out the
                // terminating zero of the array.
                const char reply[] =
                    "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                ::send(c, reply, sizeof reply - 1, 0);
                ::close(c);
            }
        });
    }
    ~TinyServer() {
        // Waits until the thread has answered all its connections, so a test must make as many
        // requests as it asked for. The listening socket is closed only afterwards, because the
        // thread still accepts on it.
        thread.join();
        ::close(fd);
    }
};

}  // namespace

TEST(AppHarness, HeadlessFramesWaitForRealRequestsInFlight) {
    TinyServer server(3);
    Harness h;
    net::HttpClient client;
    h.app().attachHttpClient(client);
    std::vector<std::string> log;
    auto send = [&](int i) {
        // The handlers run after this function has returned, so i is copied, while the log and the
        // harness belong to the test and can be referred to.
        client.send(
            net::HttpRequest::get("http://127.0.0.1:" + std::to_string(server.port) + "/" +
                                  std::to_string(i)),
            {},
            [&, i](const net::HttpResponse& r) {
                log.push_back(std::to_string(i) + ":" + r.body + "@" + std::to_string(h.frame()));
            },
            [&](const net::HttpError& e) { log.push_back("error " + e.message); });
    };
    auto& j = core::Juggler::main();
    j.delayedCall(0.0, [&] { send(0); });   // frame 0
    j.delayedCall(0.05, [&] { send(1); });  // frame 2
    j.delayedCall(0.05, [&] { send(2); });  // frame 2
    // Headless frames take almost no time, so a reply over a real socket would land in some later
    // frame. Each frame therefore waits for its open requests, and the frame numbers in the log
    // stay the same from run to run.
    h.frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"0:ok@0", "1:ok@2", "2:ok@2"}));
}

TEST(AppPlatform, BackKeyQuitsUnlessPreventedAndOverlaysDrawOnTop) {
    auto dir = std::filesystem::temp_directory_path() /
               ("pelio_app_platform_" + std::to_string(::getpid()));
    device::PlatformSettings settings;
    settings.dataDir = dir.string();
    device::Platform platform(settings);
    Harness h;
    h.app().attachPlatform(platform);
    auto game = h.stage().addChild(std::make_shared<display::Quad>(480, 800));
    h.frames(1);
    // Stand-in overlays above the text inputs above the game.
    int n = h.stage().numChildren();
    EXPECT_EQ(h.stage().getChildAt(n - 1)->name(), "standInOverlays");
    EXPECT_EQ(h.stage().getChildAt(n - 2), display::TextInput::overlayLayer().get());

    bool prevent = true;
    int heard = 0;
    core::Owner listener;
    // The connection is tied to the listener's token, so the listener has to stay alive while the
    // back keys are sent.
    platform.events().backKey.connect(listener.token(), [&](device::DeviceEvents::BackKey& k) {
        ++heard;
        if (prevent) k.preventDefault();
    });
    // The handler prevents the default action the first time and lets it happen the second, so
    // both presses are heard but only the second one quits.
    h.keyBack();
    EXPECT_FALSE(h.app().quitting());
    prevent = false;
    h.keyBack();
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(h.app().quitting());

    // The App passes its activity on to the attached platform, where it can be read from the
    // device events.
    h.app().setActive(false);
    EXPECT_FALSE(platform.events().active());
    std::filesystem::remove_all(dir);
}

// Drawn in a window with the loader's hidden one beside it: closing the game's window quits,
// though SDL says quit only when the last window closes.
TEST(AppRun, ClosingTheWindowQuitsWithTheLoadersWindowOpen) {
    uint32_t id = 0;
    std::string error;
    auto made = windowedApp(600, id, error);
    if (!made) GTEST_SKIP() << "no SDL window: " << error;
    App& app = *made;
    // Without background loading there would be no second window, and SDL's own quit event could
    // end the run, so the case would prove nothing.
    ASSERT_TRUE(app.renderer().loadsInBackground()) << "the loader's context and window are made";
    // Queued before the run starts, so the App meets it with its first events. The 600 frames are
    // only a limit in case the close goes unheard.
    sendWindowEvent(id, SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(app.run(), 0);
    EXPECT_LT(app.frame(), 2) << "quit before its first frame";
}

// On a desktop a window without the focus is still on screen and goes on drawing; only a
// minimised or hidden one is in the background, which the game pauses (here: as a phone does,
// its display list stops while inactive).
TEST(AppRun, OnlyAMinimisedOrHiddenWindowGoesToTheBackground) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, uint8_t>> events;  // frame, window event sent after it
        std::vector<bool> activations;                // as the app reports them
        int drawn;                                    // of 12 frames
    };
    const Case cases[] = {
        {"focus lost", {{2, SDL_WINDOWEVENT_FOCUS_LOST}}, {}, 12},
        {"focus lost and gained",
         {{2, SDL_WINDOWEVENT_FOCUS_LOST}, {5, SDL_WINDOWEVENT_FOCUS_GAINED}},
         {},
         12},
        {"minimised", {{2, SDL_WINDOWEVENT_MINIMIZED}}, {false}, 3},
        {"hidden", {{2, SDL_WINDOWEVENT_HIDDEN}}, {false}, 3},
        {"minimised and restored",
         {{2, SDL_WINDOWEVENT_MINIMIZED},
          {5, SDL_WINDOWEVENT_FOCUS_LOST},
          {7, SDL_WINDOWEVENT_RESTORED}},
         {false, true},
         3 + 4},
        {"hidden and shown",
         {{2, SDL_WINDOWEVENT_HIDDEN}, {7, SDL_WINDOWEVENT_SHOWN}},
         {false, true},
         3 + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t id = 0;
        std::string error;
        auto made = windowedApp(12, id, error);
        if (!made) GTEST_SKIP() << "no SDL window: " << error;
        App& app = *made;
        // Creating the window can queue events of its own, such as shown or focus gained, which
        // would mix with those of the case.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        std::vector<bool> activations;
        app.onActivate = [&](bool active) {
            activations.push_back(active);
            app.setRendering(active);
        };
        int drawn = 0;
        core::Juggler::afterDraw().repeatCall(
            core::FRAME_TIME, [&] { ++drawn; }, 0);
        // An event sent at the end of frame 2 takes effect from frame 3, so frames 0 to 2 are
        // drawn. Hooks run even while nothing is drawn, so the event of frame 7 still goes out,
        // and frames 8 to 11 add the other four.
        app.addFrameEndHook([&](bool) {
            for (const auto& [frame, event] : c.events) {
                if (frame == app.frame()) sendWindowEvent(id, event);
            }
        });
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(activations, c.activations);
        EXPECT_EQ(drawn, c.drawn);
        // The juggler outlives this App, and its callback refers to a local counter, so it has to
        // be emptied before the next case.
        core::Juggler::afterDraw().purge();
    }
}
