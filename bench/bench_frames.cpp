// Frames of the real game, in one run so the figures compare:
// - BM_Scene/street, /pan, /bowl, /board, /plating, /cutlet-pan, /chinese-wok, /plating X_N: the
//   street with its guests walking, and single cooking steps (a physics pan, a mixing bowl, a
//   cutting board, a plating step) while they wait for the player, the cutlet pan with its three
//   bodies and the chinese wok with its twenty roasting, and the other shops' platings (and the
//   cake's cream coat) waiting, drawn offscreen with GL. Counters:
//   allocs_per_frame (goal 0),
//   draw_calls next to runs (texture/blend changes in draw order; goal equal), frame_ms and
//   bare_ms, a bare frame drawn after each of the scene's on the same context, and vs_bare
//   (goal at most 3), overdraw, the area of every quad the frame draws in screen areas, blended,
//   the part of it drawn with blending, quads, the quads drawn, and
//   longest_vs_median and over_4x, what the machine alone adds to frames that draw the same
//   (with over_4x_kept_waiting and longest_unkept_vs_median, as for a dish below);
//   each cooking scene also drawn as before the table hid the room and the room, and the table
//   with the furniture on it, became pictures (".../1", "as before");
// - BM_Dish/S/M/G: a dish of shop S, menu M, from the shop interior's cook button to its reward
//   and back, cooked by the player that follows the guides, on the null renderer (G 0, the
//   logic alone, read back from the frame log) and drawn offscreen with GL (G 1, each frame
//   read back): its longest frame against its median (goal at most 4, judged on GL; over_4x
//   counts the frames past it, over_4x_kept_waiting those of them in which a thread of the
//   process waited a millisecond or more for a CPU, and longest_unkept_vs_median the longest of
//   the frames in which none did, against the median; longest_cpu_wait_ms is the longest
//   frame's wait), with the frame that pays the reward, the one that enters
//   cooking and the first step's named, and the longest of the frames that set up a step
//   (step_setup_ms, goal at most 4 x the median). On GL the same figures of the frame's own
//   thread alone (thread_median_ms, thread_longest_ms, thread_back_ms, thread_enter_ms,
//   thread_over_4x), which the driver's threads and a busy machine do not move; the label names
//   every frame past 4 times the median in either (number, times, screen, what it did).
//   The frames after the one back to the shop, to the end of its cover, are measured apart
//   against the same medians (after_back_ms, after_back_vs_median, thread_after_back_ms, and
//   named in the label by their distance from it): work moved out of that frame shows there.
//   The interior is up with its music, as a player who came from the street hears it.
//   The cook button is tapped as a player does; on GL the sounds play through the window's back
//   end (on SDL's silent device), which decodes each one it plays, the music of every screen
//   entered among them.
//   Frames run back to back, but at the display's rate while the dish's pictures decode on
//   the workers (the time a player's frames give them); the interior shows for a second and a
//   half at that rate first, the renderer readying the driver's code between its frames as in
//   play (G 3: not, its baseline). On GL every frame is followed by the renderer's work between
//   frames, given the wait to the next frame as the window's loop gives it, outside the frame's
//   time: the big textures let go of are freed there, as in a player's window.
// The heap is set up as the game sets it, so the driver's allocations cost what they cost there.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AllocationCounter.h"
#include "CpuWaits.h"
#include "FrameBench.h"
#include "engine/anim/WorldClock.h"
#include "engine/app/Harness.h"
#include "engine/app/MemoryPolicy.h"
#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/media/AudioNullBackend.h"
#include "engine/media/Font.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/SoundSystem.h"
#include "engine/net/Json.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/PicturePreload.h"
#include "engine/storage/Storage.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/kit/KitStep.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Transport.h"
#include "game/objects/ani/CharAni.h"
#include "game/screens/InCook.h"
#include "game/screens/InGame.h"
#include "game/screens/InStreet.h"
#include "game/ui/BgObj.h"
#include "game/ui/LoadingObj.h"
#include "game/ui/PopBase.h"
#include "game/ui/PopMsg.h"
#include "game/ui/TopInter.h"
#include "game/util/Tracer.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using bench::Clock;
using bench::seconds;

// Keeps every post; the street's attendance is answered (already attended today), the rest
// stay in flight, as a slow server would leave them.
class BenchTransport : public game::net::Transport {
  public:
    uint64_t postForm(const std::string& url, const net::HttpRequest::Fields& fields,
                      core::LifeToken owner, OnBody onBody, OnError) override {
        std::string flag = "version";
        for (const auto& [k, v] : fields)
            if (k == "myObject")
                if (auto j = net::Json::parse(v); j && j->contains("flag"))
                    flag = (*j)["flag"].get<std::string>();
        (void)url;
        pending.push_back({flag, std::move(owner), std::move(onBody)});
        return ++_next;
    }
    void cancel(uint64_t) override {}
    void answer(const std::string& flag, const nlohmann::json& result, const std::string& err) {
        for (auto& p : pending) {
            if (p.flag != flag || !p.onBody) continue;
            nlohmann::json reply = {{"info", {{"errcode", err}, {"type", ""}, {"flag", flag}}},
                                    {"result", result}};
            auto fn = std::move(p.onBody);
            p.onBody = nullptr;
            if (p.owner.alive()) fn(reply.dump());
        }
    }
    struct Post {
        std::string flag;
        core::LifeToken owner;
        OnBody onBody;
    };
    std::vector<Post> pending;

  private:
    uint64_t _next = 0;
};

// The game's root on a stage, with fresh managers and an empty storage folder, as the tests
// build it: on offscreen GL or the null renderer.
struct GameWorld {
    fs::path dir;
    std::unique_ptr<app::Harness> harness;
    std::shared_ptr<storage::Storage> storage;
    std::unique_ptr<media::SoundSystem> sound;
    std::shared_ptr<game::Game> game;
    BenchTransport transport;
    std::vector<std::pair<int64_t, std::string>> trace;  // frame, line
    std::string error;
    uint64_t clockHook = 0;

    bool open(bool gl, bool loader = false, bool deviceSound = false) {
        dir = fs::temp_directory_path() / ("pelio_bench_frames_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        core::Juggler::main().purge();
        core::Random::game().seed(7);
        // The faces opened and warmed on a worker, as the game's start-up does; the sizes made
        // from them start empty, as in a session of its own (a dish run before this one left
        // its texts' glyphs measured).
        media::Font::clearCache();
        media::FontLibrary::openInBackground();
        if (gl) {
            // The app sends every frame to its context, as the game's does.
            auto context = render::GLContext::createOffscreen(480, 800, &error);
            if (!context) return false;
            auto renderer = render::GLRenderer::create(*context, &error);
            if (!renderer) return false;
            // The loader, as the game's window has it, works between frames: the dish's
            // frames say when.
            if (loader) {
                if (!renderer->startLoader(*context, &error)) return false;
                renderer->setLoaderPaced(true);
            }
            harness = std::make_unique<app::Harness>(
                std::make_unique<app::App>(std::move(context), std::move(renderer)));
        } else {
            harness = std::make_unique<app::Harness>(std::make_unique<app::App>());
        }
        game::Assets::setRenderer(&harness->app().renderer());
        storage = std::make_shared<storage::Storage>(dir / "data");
        game::manager::SaveMgr::getInstance().setStorage(storage);
        // The window's back end decodes every sound it plays (on SDL's silent device here); the
        // null one reads only their lengths.
        if (deviceSound) ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        sound = std::make_unique<media::SoundSystem>(
            deviceSound ? media::SoundSystem::makeBackend(false)
                        : std::make_unique<media::AudioNullBackend>());
        game::manager::SoundMgr::getInstance().setSystem(sound.get());
        auto& connect = game::net::ConnectMgr::getInstance();
        connect.setTransport(&transport);
        connect.setBaseUrls("http://ver.test", "http://game.test");
        game::util::Tracer::setSink([this](const std::string& l) {
            trace.emplace_back(harness ? harness->app().frame() : -1, l);
        });
        game::manager::LangSetting::set(game::manager::Lang::EN);
        game::manager::DataMgr::getInstance().setSvrTime(1'700'000'000);
        game::manager::ShopMgr::getInstance().setRandom([] { return 0.5; });
        game = std::make_shared<game::Game>();
        harness->stage().addChild(game);
        game->setMain(nullptr);
        game->topInter().drawGame();
        // The skeletal clock, as the root runs it once the title is up, and the sound system as
        // the game's loop runs it, so ended sounds free their channels.
        clockHook = harness->app().addFrameEndHook([s = sound.get()](bool) {
            anim::WorldClock::shared().advanceElapsed();
            s->update();
        });
        return true;
    }
    app::App& app() { return harness->app(); }
    void closePopups() {
        for (const auto& child : game->children())
            if (auto* p = dynamic_cast<game::ui::PopBase*>(child.get());
                p && p->isOpen() && !p->closing())
                p->close();
        harness->frames(30);
    }
    ~GameWorld() {
        game::util::Tracer::setSink(nullptr);
        if (harness && clockHook) harness->app().removeFrameEndHook(clockHook);
        if (game) game->removeFromParent(true);
        game.reset();
        anim::WorldClock::shared().clear();
        game::cook::CookObj::sources() = {};
        core::Juggler::main().purge();
        game::ui::PopMsg::reset();
        game::net::ConnectMgr::resetInstance();
        game::manager::AdMgr::resetInstance();
        game::manager::SoundMgr::resetInstance();
        game::manager::AniMgr::resetInstance();
        game::manager::SaveMgr::resetInstance();
        game::manager::DataMgr::resetInstance();
        game::manager::ShopMgr::resetInstance();
        game::manager::QuestMgr::resetInstance();
        game::manager::HeartMgr::getInstance().init(nullptr);
        game::Assets::reset();
        if (storage) storage->waitIdle();
        storage.reset();
        harness.reset();
        game::Assets::setRenderer(nullptr);
        sound.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The scenes: 0 the street, then single steps by kind (of shop 0 unless named), each waiting
// at its first action, or, with `until`, cooked by the player to that action and left there.
struct SceneKind {
    const char* label;
    const char* step;  // null: the street
    int shop = 0;
    const char* until = nullptr;
};
const SceneKind SCENES[] = {{"street", nullptr},
                            {"pan", "A_5"},
                            {"bowl", "A_2"},
                            {"board", "A_1"},
                            {"plating", "A_11"},
                            // Three bodies in the physics pan, pushed by the turner.
                            {"cutlet-pan", "H_6", 7, "roastMat"},
                            // Twenty bodies in the wok, pushed by the ladle.
                            {"chinese-wok", "K_7", 10, "roastMat"},
                            // The other platings, each waiting at its first action as A_11.
                            {"plating B_13", "B_13", 1},
                            {"plating D_13", "D_13", 3},
                            {"plating E_12", "E_12", 4},
                            {"plating F_6", "F_6", 5},
                            {"plating J_7", "J_7", 9}};

// The action the running step has armed ("": none).
std::string nowAct(GameWorld& w) {
    auto* cook = dynamic_cast<game::screens::InCook*>(w.game->screen("cook"));
    auto* obj = cook ? cook->cookObj() : nullptr;
    auto* step = obj ? dynamic_cast<game::cook::kit::KitStep*>(obj->nowScene()) : nullptr;
    return step ? step->nowAct() : std::string();
}

// Lets the guide-following player cook the running step until it arms `act`.
bool cookTo(GameWorld& w, const std::string& act) {
    game::Game* root = w.game.get();
    auto& app = w.app();
    std::string result;
    game::cook::GuidePlayer player(
        [root] { return root; },
        [&app](display::TouchPhase p, float x, float y) { app.touch(p, x, y); },
        [&result](bool ok, const std::string& why) { result = ok ? "ok" : why; }, false);
    auto hook = app.addFrameEndHook([&player](bool) { player.update(); });
    for (int f = 0; f < 60 * 60 && nowAct(w) != act; ++f) app.step();
    app.removeFrameEndHook(hook);
    return nowAct(w) == act;
}

// A cooking screen drawn as before the table hid what lies behind it: the room in its pieces
// and the heroine whole under the table, the table blended.
void drawAsBefore(GameWorld& w) {
    if (auto* bg = w.game->getBgObj()) {
        bg->showLive();
        bg->setClipRect(std::nullopt);
    }
    auto* cook = dynamic_cast<game::screens::InCook*>(w.game->screen("cook"));
    if (!cook) return;
    if (auto* her = cook->heroine()) her->setClipRect(std::nullopt);
    if (auto* obj = cook->cookObj(); obj && obj->table()) {
        obj->tableStill().setEnabled(false);
        obj->table()->setBlendMode(render::BlendMode::Auto);
    }
}

// A thread that waited this long for a CPU in a frame was kept waiting by the machine.
constexpr double KEPT_WAITING_MS = 1.0;

void BM_Scene(benchmark::State& state) {
    const SceneKind& kind = SCENES[state.range(0)];
    const bool asBefore = state.range(1) != 0;
    state.SetLabel(std::string(kind.label) + (asBefore ? " (as before)" : ""));
    GameWorld w;
    if (!w.open(true)) return state.SkipWithError(w.error.c_str());
    if (!kind.step) {
        auto* street = dynamic_cast<game::screens::InStreet*>(w.game->screen("street"));
        street->initialize();
        w.transport.answer("attend", {{"attend_cnt", 0}, {"ruby", 0}, {"upgold", 0}}, "E2002");
        w.closePopups();
        w.harness->wait(5);  // the guests are out
    } else {
        const std::string step = kind.step;
        game::cook::CookObj::sources().steps = [step](int, int) {
            return std::vector<std::string>{step};
        };
        auto& shops = game::manager::ShopMgr::getInstance();
        shops.nowShopId = kind.shop;
        shops.nowMenuId = 0;
        w.game->screen("cook")->initialize();
        w.harness->wait(4);  // the change cover is gone, the first action waits
        if (kind.until && !cookTo(w, kind.until))
            return state.SkipWithError((std::string("never reached ") + kind.until).c_str());
    }
    if (asBefore) drawAsBefore(w);
    auto& app = w.app();
    auto& r = app.renderer();
    display::Stage bare(app.stage().stageWidth(), app.stage().stageHeight());
    // The waits above step without drawing: every texture is made in these frames, not in the
    // measured ones. Each is read back, so the driver's first flush (seconds on a software
    // rasterizer) is paid here too.
    for (int i = 0; i < 5; ++i) {
        app.step();
        bare.render(r);
        benchmark::DoNotOptimize(r.readPixels({0, 0, 1, 1}));
    }
    double frameSec = 0, bareSec = 0, calls = 0, allocs = 0;
    int lastCalls = 0;
    int64_t frames = 0;
    // Each frame's time: the longest against the median is what the machine alone adds to a
    // scene that draws the same every frame (beside a dish's, where the frames differ).
    std::vector<std::pair<double, bool>> timed;  // each frame, and whether a thread was kept
    timed.reserve(1 << 14);
    bench::CpuWaits waits;
    for (auto _ : state) {
        r.resetStats();
        waits.longestSinceLast();
        auto t0 = Clock::now();
        bench::countAllocations(true);
        app.step();
        bench::countAllocations(false);
        benchmark::DoNotOptimize(r.readPixels({0, 0, 1, 1}));
        frameSec += seconds(t0, Clock::now());
        if (timed.size() < timed.capacity())
            timed.emplace_back(1000 * seconds(t0, Clock::now()),
                               waits.longestSinceLast() >= KEPT_WAITING_MS);
        allocs += double(bench::allocationsCounted());
        lastCalls = r.stats().drawCalls;
        calls += lastCalls;
        ++frames;
        auto b0 = Clock::now();
        bare.render(r);
        benchmark::DoNotOptimize(r.readPixels({0, 0, 1, 1}));
        bareSec += seconds(b0, Clock::now());
    }
    const int runs = bench::runsOf(app.stage());
    const double n = double(std::max<int64_t>(1, frames));
    state.counters["allocs_per_frame"] = allocs / n;
    state.counters["draw_calls"] = calls / n;
    state.counters["runs"] = runs;
    state.counters["overdraw"] = bench::overdrawOf(app.stage());
    state.counters["blended"] = bench::blendedOf(app.stage());
    state.counters["quads"] = double(r.stats().quads);
    state.counters["frame_ms"] = 1000 * frameSec / n;
    state.counters["bare_ms"] = 1000 * bareSec / n;
    state.counters["vs_bare"] = bareSec > 0 ? frameSec / bareSec : 0;
    if (!timed.empty()) {
        std::vector<double> ms;
        for (const auto& t : timed) ms.push_back(t.first);
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2];
        int over = 0, keptOver = 0;
        double longestUnkept = 0;
        for (const auto& [frame, kept] : timed) {
            if (frame > 4 * median) ++over, keptOver += kept;
            if (!kept) longestUnkept = std::max(longestUnkept, frame);
        }
        state.counters["longest_vs_median"] = median > 0 ? ms.back() / median : 0;
        state.counters["over_4x"] = over;
        state.counters["over_4x_kept_waiting"] = keptOver;
        state.counters["longest_unkept_vs_median"] = median > 0 ? longestUnkept / median : 0;
    }
    if (lastCalls > runs) state.SkipWithError("more draw calls than texture/blend runs");
    // A roast browns by itself and ends after its ticks: frames past it are another scene.
    if (kind.until && nowAct(w) != kind.until) state.SkipWithError("the step moved on");
}
// Each cooking scene beside itself drawn as before (second argument 1), in one run.
BENCHMARK(BM_Scene)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Args({6, 0})
    ->Args({6, 1})
    ->Args({7, 0})
    ->Args({8, 0})
    ->Args({9, 0})
    ->Args({10, 0})
    ->Args({11, 0})
    ->Unit(benchmark::kMillisecond)
    // Six seconds of play: within the roasts, which end after ten.
    ->Iterations(360)
    ->UseRealTime();

// Milliseconds the calling thread has spent on a CPU: what a frame took of its own, whatever
// else the machine kept it waiting for.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

// One frame of the frame log.
struct LoggedFrame {
    int64_t frame;
    double ms;
    std::string screen;
    double cpuWaitMs = 0;  // the longest any thread of the process waited for a CPU in it
    double threadMs = 0;   // the frame's own thread on a CPU (0: not measured)
};

#ifdef PELIO_APP_HAS_FRAME_LOG
std::vector<LoggedFrame> readFrameLog(const fs::path& path) {
    std::vector<LoggedFrame> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        LoggedFrame f;
        if (s >> f.frame >> f.ms >> f.screen) out.push_back(f);
    }
    return out;
}
#endif

// Whether the cooking screen's pictures are still being decoded on the workers (those the
// cover before it makes ready, or the dish's once it shows), or sent on the renderer's own
// thread.
bool loadingAhead(GameWorld& w) {
    if (auto* gl = dynamic_cast<render::GLRenderer*>(&w.app().renderer());
        gl && gl->loaderPending() > 0)
        return true;
    auto* cook = dynamic_cast<game::screens::InCook*>(w.game->screen("cook"));
    if (!cook) return false;
    for (const uint64_t batch : {cook->ahead() ? cook->ahead()->batch() : 0, cook->pictureBatch()})
        for (const auto& atlas : render::PicturePreload::queued(batch))
            if (!render::PicturePreload::atlasReady(atlas)) return true;
    return false;
}

// The frame of the first trace line that starts with `prefix` (-1: none).
int64_t traceFrame(const GameWorld& w, const std::string& prefix) {
    for (const auto& [frame, line] : w.trace)
        if (line.rfind(prefix, 0) == 0) return frame;
    return -1;
}

// A dish from the shop interior's cook button to its reward and back to the shop. On GL each
// frame is read back, so the driver's work (texture uploads included) falls inside the frame
// that asked for it; on the null renderer the frames are the game's own account, its frame log.
void BM_Dish(benchmark::State& state) {
    const int shop = int(state.range(0)), menu = int(state.range(1));
    // 0: the null renderer; 1: GL with the loader, as the game's window draws; 2: GL with every
    // picture sent from the frame's thread; 3: as 1 without readying the driver between frames.
    const bool gl = state.range(2) != 0, frameSends = state.range(2) == 2,
               cold = state.range(2) == 3;
    for (auto _ : state) {
        GameWorld w;
        if (!w.open(gl, gl && !frameSends, gl)) return state.SkipWithError(w.error.c_str());
        if (auto* r = dynamic_cast<render::GLRenderer*>(&w.app().renderer())) r->setWarming(!cold);
        auto& app = w.app();
        game::Game* root = w.game.get();
        auto& shops = game::manager::ShopMgr::getInstance();
        shops.nowShopId = shop;
        shops.nowMenuId = menu;
        // The shop interior is up, as when its cook button is pressed; on GL its frames are
        // drawn and read back until the driver has settled, as the scenes are.
        w.game->screen("game")->initialize();
        // With its music, as a player who came in from the street hears it: read then, and
        // kept, not read again when the dish comes back to it.
        game::manager::SoundMgr::getInstance().playMusic(game::manager::SoundMgr::BGM3);
        w.harness->wait(2);
        w.closePopups();
        // A second and a half of it, at the display's pace as the game's window draws it: a
        // player has seen the title, the street and the interior longer before pressing the
        // button.
        for (int i = 0; i < 90; ++i) {
            const auto t0 = Clock::now();
            app.step();
            if (!gl) continue;
            benchmark::DoNotOptimize(app.renderer().readPixels({0, 0, 1, 1}));
            const auto next = t0 + std::chrono::microseconds(16'667);
            if (auto* r = dynamic_cast<render::GLRenderer*>(&app.renderer())) r->frameSent(next);
            std::this_thread::sleep_until(next);
        }
        w.trace.clear();
#ifdef PELIO_APP_HAS_FRAME_LOG
        const fs::path log = w.dir / "frames.log";
        if (!gl) {
            if (!app.openFrameLog(log.string(), &w.error))
                return state.SkipWithError(w.error.c_str());
            app.setScreenName([root] { return std::string_view(root->nowScreen()); });
        }
#endif
        std::string result;
        game::cook::GuidePlayer player(
            [root] { return root; },
            [&app](display::TouchPhase p, float x, float y) { app.touch(p, x, y); },
            [&result](bool ok, const std::string& why) { result = ok ? "ok" : why; }, true);
        auto hook = app.addFrameEndHook([&player](bool) { player.update(); });
        // The shop interior's cook button tapped, as a player does.
        auto* interior = dynamic_cast<game::screens::InGame*>(w.game->screen("game"));
        if (!interior) return state.SkipWithError("no shop interior");
        const Rect button = interior->button("cook").getBounds(&app.stage());
        const float tapX = button.x + button.width / 2, tapY = button.y + button.height / 2;
        app.touch(display::TouchPhase::Began, tapX, tapY);
        app.touch(display::TouchPhase::Ended, tapX, tapY);
        std::vector<LoggedFrame> frames;
        bench::CpuWaits waits;
        // Once the dish is done, on to the end of the cover over the shop interior: what the
        // frame back to the shop leaves to the frames after it is measured beside it.
        for (int f = 0; f < 60 * 60 * 30; ++f) {
            if (player.finished() && !root->loading().interloadShown()) break;
            const int64_t n = app.frame();
            waits.longestSinceLast();
            auto t0 = Clock::now();
            const double cpu0 = threadCpuMs();
            app.step();
            if (gl) benchmark::DoNotOptimize(app.renderer().readPixels({0, 0, 1, 1}));
            frames.push_back({n, 1000 * seconds(t0, Clock::now()), root->nowScreen()});
            frames.back().cpuWaitMs = waits.longestSinceLast();
            frames.back().threadMs = threadCpuMs() - cpu0;
            if (gl) {
                // After every frame, as the game's window does before it waits for the display:
                // the renderer's work between frames (the big textures let go of are freed there).
                const auto next = t0 + std::chrono::microseconds(16'667);
                const bool ahead = loadingAhead(w);
                if (auto* r = dynamic_cast<render::GLRenderer*>(&app.renderer()))
                    r->frameSent(next);
                // The game's frames come at the display's rate: while the workers decode or send
                // the dish's pictures, a frame lasts what it would on screen, so what the steps
                // load later is ready when the player gets there, as in play.
                if (ahead) std::this_thread::sleep_until(next);
            }
        }
        app.removeFrameEndHook(hook);
        if (result != "ok") return state.SkipWithError(("the dish failed: " + result).c_str());
#ifdef PELIO_APP_HAS_FRAME_LOG
        if (!gl) {
            // The game's own account of its frames, as a player would read it.
            app.setScreenName(nullptr);
            app.openFrameLog((w.dir / "after.log").string());  // closes the dish's log
            frames = readFrameLog(log);
            if (frames.empty()) return state.SkipWithError("no frame log");
        }
#endif
        const int64_t reward = traceFrame(w, "dish "), entered = traceFrame(w, "step "),
                      enter = traceFrame(w, "nav gameToCook"),
                      back = traceFrame(w, "nav cookToGame");
        // The frames after the one back to the shop are the interior's, apart from the dish's.
        std::vector<LoggedFrame> afterBack;
        if (back >= 0) {
            for (const auto& f : frames)
                if (f.frame > back) afterBack.push_back(f);
            std::erase_if(frames, [back](const LoggedFrame& f) { return f.frame > back; });
        }
        std::vector<double> ms;
        for (const auto& f : frames) ms.push_back(f.ms);
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2];
        auto longest = std::max_element(frames.begin(), frames.end(),
                                        [](auto& a, auto& b) { return a.ms < b.ms; });
        auto at = [&](int64_t frame) {
            for (const auto& f : frames)
                if (f.frame == frame) return f.ms;
            return 0.0;
        };
        state.counters["frames"] = double(frames.size());
        state.counters["median_ms"] = median;
        state.counters["longest_ms"] = longest->ms;
        state.counters["longest_vs_median"] = median > 0 ? longest->ms / median : 0;
        // How many frames are past the goal: one the machine delays now and then, or a kind.
        state.counters["over_4x"] = double(std::count_if(
            frames.begin(), frames.end(), [&](const LoggedFrame& f) { return f.ms > 4 * median; }));
        // Which of them had a thread kept off its CPU, by whatever else the machine ran there,
        // and the longest of the frames that had none.
        auto kept = [](const LoggedFrame& f) { return f.cpuWaitMs >= KEPT_WAITING_MS; };
        state.counters["over_4x_kept_waiting"] =
            double(std::count_if(frames.begin(), frames.end(), [&](const LoggedFrame& f) {
                return f.ms > 4 * median && kept(f);
            }));
        double unkept = 0;
        for (const auto& f : frames)
            if (!kept(f)) unkept = std::max(unkept, f.ms);
        state.counters["longest_unkept_vs_median"] = median > 0 ? unkept / median : 0;
        state.counters["longest_cpu_wait_ms"] = longest->cpuWaitMs;
        // The frame's own thread alone (on GL; the driver's threads not counted): the same
        // figures as they stand when the machine is busy.
        double ownMedian = 0;
        if (gl) {
            std::vector<double> own;
            for (const auto& f : frames) own.push_back(f.threadMs);
            std::sort(own.begin(), own.end());
            ownMedian = own[own.size() / 2];
            auto ownAt = [&](int64_t frame) {
                for (const auto& f : frames)
                    if (f.frame == frame) return f.threadMs;
                return 0.0;
            };
            state.counters["thread_median_ms"] = ownMedian;
            state.counters["thread_longest_ms"] = own.back();
            state.counters["thread_back_ms"] = ownAt(back);
            double ownAfter = 0;
            for (const auto& f : afterBack) ownAfter = std::max(ownAfter, f.threadMs);
            state.counters["thread_after_back_ms"] = ownAfter;
            state.counters["thread_enter_ms"] = ownAt(enter);
            state.counters["thread_over_4x"] =
                double(std::count_if(frames.begin(), frames.end(), [&](const LoggedFrame& f) {
                    return f.threadMs > 4 * ownMedian;
                }));
        }
        state.counters["reward_ms"] = at(reward);
        state.counters["enter_ms"] = at(enter);
        state.counters["first_step_ms"] = at(entered);
        state.counters["back_ms"] = at(back);
        // The longest frame after it to the cover's end, against the dish's median.
        double after = 0;
        for (const auto& f : afterBack) after = std::max(after, f.ms);
        state.counters["after_back_ms"] = after;
        state.counters["after_back_vs_median"] = median > 0 ? after / median : 0;
        // Every step's set-up frame (the first one's included): the longest of them.
        int64_t stepFrame = -1;
        double stepMs = 0;
        for (const auto& [frame, line] : w.trace)
            if (line.rfind("step ", 0) == 0 && at(frame) > stepMs)
                stepMs = at(frame), stepFrame = frame;
        // And the longest of the rest but the frame entering cooking, whatever it does.
        const LoggedFrame* rest = nullptr;
        for (const auto& f : frames)
            if (f.frame != enter && (!rest || f.ms > rest->ms)) rest = &f;
        state.counters["longest_but_enter_ms"] = rest ? rest->ms : 0;
        state.counters["step_setup_ms"] = stepMs;
        state.counters["step_setup_vs_median"] = median > 0 ? stepMs / median : 0;
        const char* which = longest->frame == reward    ? ", the reward frame"
                            : longest->frame == enter   ? ", entering cooking"
                            : longest->frame == entered ? ", the first step's set-up"
                            : longest->frame == back    ? ", back to the shop"
                                                        : "";
        // Every frame past the goal, in its time or its own thread's against their medians,
        // named: its number, both times, screen, what the trace says happened in it (or the
        // frames' own name: entering, back, the reward), and "kept" when the machine kept a
        // thread of it waiting.
        std::string past, pastAfter;
        for (const auto& f : frames) {
            if (f.ms <= 4 * median && (!gl || f.threadMs <= 4 * ownMedian)) continue;
            char head[96];
            std::snprintf(head, sizeof head, "%s%lld %.1f ms (own %.1f) %s",
                          past.empty() ? "" : "; ", static_cast<long long>(f.frame), f.ms,
                          f.threadMs, f.screen.c_str());
            past += head;
            std::string what = f.frame == back      ? "back to the shop"
                               : f.frame == enter   ? "entering cooking"
                               : f.frame == reward  ? "the reward"
                               : f.frame == entered ? "first step"
                                                    : "";
            for (const auto& [frame, line] : w.trace)
                if (frame == f.frame && what.find(line) == std::string::npos)
                    what += (what.empty() ? "" : ", ") + line;
            if (!what.empty()) past += " (" + what + ")";
            if (kept(f)) past += " kept";
        }
        for (const auto& f : afterBack) {
            if (f.ms <= 4 * median && (!gl || f.threadMs <= 4 * ownMedian)) continue;
            char head[96];
            std::snprintf(head, sizeof head, "%s+%lld %.1f ms (own %.1f)%s",
                          pastAfter.empty() ? "" : "; ", static_cast<long long>(f.frame - back),
                          f.ms, f.threadMs, kept(f) ? " kept" : "");
            pastAfter += head;
        }
        state.SetLabel(std::string(!gl          ? "null"
                                   : frameSends ? "gl, sent by the frames"
                                   : cold       ? "gl, the driver not readied"
                                                : "gl") +
                       "; longest: frame " + std::to_string(longest->frame) + " (" +
                       longest->screen + which + "); reward at frame " + std::to_string(reward) +
                       ", cooking entered at " + std::to_string(enter) +
                       ", longest step set-up at " + std::to_string(stepFrame) +
                       ", longest but entering at " + std::to_string(rest ? rest->frame : -1) +
                       "; past 4 x the median: " + (past.empty() ? "none" : past) +
                       "; after back, frames past it: " + (pastAfter.empty() ? "none" : pastAfter));
    }
}
// Each dish on the null renderer (the logic alone), drawn with GL (what a player sees), drawn
// with every picture sent from the frame's thread (the baseline of the loader), and drawn with
// the loader but without the renderer readying the driver's code between frames (its baseline).
BENCHMARK(BM_Dish)
    ->ArgsProduct({{0}, {0}, {0, 1, 2, 3}})
    ->Args({3, 1, 0})
    ->Args({3, 1, 1})
    ->Args({3, 1, 2})
    ->Args({3, 1, 3})
    ->Args({7, 0, 0})
    ->Args({7, 0, 1})
    ->Args({7, 0, 2})
    ->Args({7, 0, 3})
    ->Args({11, 2, 0})
    ->Args({11, 2, 1})
    ->Args({11, 2, 2})
    ->Args({11, 2, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::app::useGameMemoryPolicy();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
