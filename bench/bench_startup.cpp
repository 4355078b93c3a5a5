// Start-up and memory of the real binaries, in a window on SDL's offscreen video driver:
// - BM_StartToTitle: the game from process start to its first title frame, less the logo's
//   fixed time (the frames before the title, paced at 60 Hz), as start_ms; beside it bare_ms,
//   a bare SDL + GL program (startup_bare) from process start to its first presented frame,
//   run in turn with the game; ratio_to_bare divides the two.
//   Both programs say on standard output when the frame is shown (the game by --mark-frame);
//   quit_ms is the time from there to the end of the process, which neither start counts;
// - BM_PeakRssToStreet: peak resident memory of the game from start to the street against the
//   local server, in a window and headless with offscreen GL;
// - BM_PeakRssDish/S/W: peak resident memory of one process that cooks menu 0 of shop S from the
//   title (--cook, the guide-following player) against the local server and is back in the shop
//   interior, headless with offscreen GL (W 0) or in a window (W 1); the median of its runs, and
//   the highest beside it. Its label names the trace line last seen before the highest resident
//   memory the runs were sampled at ("peak after step L_10"): where the peak falls; that sample
//   is given too, whole and in its anonymous and file-backed parts (sampled_anon_mb,
//   sampled_file_mb: the latter is mostly the software rasteriser's code).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Processes.h"

namespace {

namespace fs = std::filesystem;
using bench::buildDir;
using bench::Clock;
using bench::LocalServer;
using bench::median;
using bench::Run;
using bench::runChild;
using bench::scratch;

// The first frame that shows the title (no logo left) on a fresh device; frames before it
// are the logo's and last 1/60 s each in a window.
constexpr int TITLE_FRAME = 41;

// The bare program and the game take turns, so that a slow spell of the machine weighs on
// both; each figure is the median of its runs.
void BM_StartToTitle(benchmark::State& state) {
    std::vector<double> bare, bareQuit, game, gameQuit;
    for (auto _ : state) {
        Run b = runChild({PELIO_BARE_BIN}, true, true);
        if (b.status != 0 || b.markSeconds < 0)
            return state.SkipWithError("the bare program failed");
        bare.push_back(b.markSeconds);
        bareQuit.push_back(b.seconds - b.markSeconds);
        state.PauseTiming();
        fs::path dir = scratch("title");
        state.ResumeTiming();
        // Refused at once: the title shows its network message, as a device offline would.
        Run r =
            runChild({(buildDir() / "pelio").string(), "--frames", std::to_string(TITLE_FRAME + 1),
                      "--mark-frame", std::to_string(TITLE_FRAME), "--server", "http://127.0.0.1:9",
                      "--data-dir", (dir / "data").string(), "--lang", "en", "--seed", "3"},
                     true, true);
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
        if (r.status != 0 || r.markSeconds < 0) return state.SkipWithError("the game failed");
        game.push_back(r.markSeconds - TITLE_FRAME / 60.0);
        gameQuit.push_back(r.seconds - r.markSeconds);
    }
    state.counters["bare_ms"] = 1000 * median(bare);
    state.counters["bare_quit_ms"] = 1000 * median(bareQuit);
    state.counters["start_ms"] = 1000 * median(game);
    state.counters["quit_ms"] = 1000 * median(gameQuit);
    state.counters["ratio_to_bare"] = median(game) / median(bare);
}
BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(20);

// The game's command line against a local server, with `options` before the server's.
std::vector<std::string> gameArgs(const LocalServer& server, const fs::path& dir,
                                  std::vector<std::string> options, const char* seed) {
    std::vector<std::string> args{(buildDir() / "pelio").string()};
    args.insert(args.end(), options.begin(), options.end());
    for (const std::string& a :
         {std::string("--server"), server.url, std::string("--data-dir"), (dir / "data").string(),
          std::string("--lang"), std::string("en"), std::string("--seed"), std::string(seed)})
        args.push_back(a);
    return args;
}

// Headless with offscreen GL: a screenshot at that frame asks for it.
void headlessGL(std::vector<std::string>& args, int frame, const fs::path& shot) {
    args.insert(args.begin() + 1, "--headless");
    args.push_back("--screenshot");
    args.push_back(std::to_string(frame) + ":" + shot.string());
}

// A dish's run with its trace read as it comes, its resident memory sampled meanwhile: the
// sample's highest and the trace line of the screen, step or dish shown when it was taken.
// Resident memory as /proc tells it: all of it, and the parts that are anonymous (heap, mapped
// buffers, the driver's textures) and backed by files (the code of the program and its
// libraries).
struct Resident {
    long kb = 0, anonKb = 0, fileKb = 0;
};

struct Traced {
    Run run;
    Resident sampled;
    std::string peakAfter;
};

Resident residentOf(pid_t pid) {
    Resident r;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    auto field = [](const std::string& line, const char* name, long& out) {
        const std::size_t n = std::char_traits<char>::length(name);
        if (line.compare(0, n, name) == 0) out = std::atol(line.c_str() + n);
    };
    for (std::string line; std::getline(status, line);) {
        field(line, "VmRSS:", r.kb);
        field(line, "RssAnon:", r.anonKb);
        field(line, "RssFile:", r.fileKb);
    }
    return r;
}

// Runs to its end, or until a trace line begins with `until` (then stopped) when one is given;
// status is 0 when it ended well or that line came.
Traced runTraced(const std::vector<std::string>& argv, bool window, const std::string& until) {
    Traced out;
    const auto t0 = Clock::now();
    FILE* lines = nullptr;
    const pid_t pid = bench::spawn(argv, window, &lines, true);
    if (pid < 0) return out;
    std::mutex mutex;
    std::string shown = "start";  // guarded by mutex
    bool over = false;            // guarded too
    std::thread sampler([&] {
        for (;;) {
            const Resident r = residentOf(pid);
            {
                std::lock_guard lock(mutex);
                if (over) return;
                if (r.kb > out.sampled.kb) {
                    out.sampled = r;
                    out.peakAfter = shown;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    bool seen = false;
    if (lines) {
        char text[512] = {};
        while (!seen && std::fgets(text, sizeof text, lines)) {
            std::string line(text);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            if (line.rfind("step ", 0) == 0 || line.rfind("nav ", 0) == 0 ||
                line.rfind("dish ", 0) == 0) {
                std::lock_guard lock(mutex);
                shown = line;
            }
            seen = !until.empty() && line.rfind(until, 0) == 0;
        }
        if (seen) kill(pid, SIGTERM);
        std::fclose(lines);
    }
    {
        // Before the process is reaped, so that its id is never another's.
        std::lock_guard lock(mutex);
        over = true;
    }
    sampler.join();
    out.run = bench::reap(pid, t0, out.run);
    if (!until.empty()) out.run.status = seen && out.run.seconds >= 0 ? 0 : 1;
    return out;
}

// arg 0: in a window; 1: headless with offscreen GL (a screenshot asks for it).
void BM_PeakRssToStreet(benchmark::State& state) {
    const bool window = state.range(0) == 0;
    long peak = 0;
    for (auto _ : state) {
        fs::path dir = scratch("rss");
        {
            LocalServer server(dir / "server");
            if (server.url.empty()) return state.SkipWithError("the server did not start");
            fs::path script = dir / "street.txt";
            std::ofstream(script) << "wait 2\ntap 240 400\nwait 5\n";
            auto args =
                gameArgs(server, dir, {"--script", script.string(), "--frames", "430"}, "3");
            if (!window) headlessGL(args, 429, dir / "street.png");
            Run r = runChild(args, window);
            if (r.status != 0) return state.SkipWithError("the game failed");
            peak = std::max(peak, r.peakKb);
        }
        fs::remove_all(dir);
    }
    state.counters["peak_rss_mb"] = double(peak) / 1024.0;
    state.SetLabel(window ? "window" : "headless GL");
}
BENCHMARK(BM_PeakRssToStreet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PeakRssDish(benchmark::State& state) {
    const int shop = int(state.range(0));
    const bool window = state.range(1) != 0;
    std::vector<double> peaks;
    Resident sampled;
    std::string peakAfter;
    for (auto _ : state) {
        fs::path dir = scratch("dish");
        {
            LocalServer server(dir / "server");
            if (server.url.empty()) return state.SkipWithError("the server did not start");
            auto args = gameArgs(
                server, dir, {"--cook", std::to_string(shop) + ":0", "--autoplay", "--trace"}, "5");
            // The window's player stays in the shop after the dish: stopped once back there.
            // Headless, the player quits once back in the shop.
            if (!window) headlessGL(args, 30, dir / "shot.png");
            const Traced t = runTraced(args, window, window ? "nav cookToGame" : "");
            if (t.run.status != 0) return state.SkipWithError("the dish did not end in the shop");
            peaks.push_back(double(t.run.peakKb) / 1024.0);
            if (t.sampled.kb > sampled.kb) {
                sampled = t.sampled;
                peakAfter = t.peakAfter;
            }
        }
        fs::remove_all(dir);
    }
    state.counters["peak_rss_mb"] = median(peaks);
    state.counters["highest_mb"] =
        peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end());
    // The highest sample's parts: what the dish's pictures can change is in the anonymous one.
    state.counters["sampled_mb"] = double(sampled.kb) / 1024.0;
    state.counters["sampled_anon_mb"] = double(sampled.anonKb) / 1024.0;
    state.counters["sampled_file_mb"] = double(sampled.fileKb) / 1024.0;
    state.SetLabel(std::string(window ? "window" : "headless GL") + ", shop " +
                   std::to_string(shop) + " menu 0, peak after " + peakAfter);
}
// Every shop headless, five of them in a window (a dish there lasts as long as it is played):
// the two with the largest shop atlases among them.
BENCHMARK(BM_PeakRssDish)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0}})
    ->Args({0, 1})
    ->Args({3, 1})
    ->Args({7, 1})
    ->Args({10, 1})
    ->Args({11, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
