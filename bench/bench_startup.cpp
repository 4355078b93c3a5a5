// Start-up and memory of the real binaries, in a window on SDL's offscreen video driver:
// - BM_StartToTitle: the game from process start to its first title frame, less the logo's
//   fixed time (the frames before the title, paced at 60 Hz), as start_ms; beside it bare_ms,
//   a bare SDL + GL program (startup_bare) from process start to its first presented frame,
//   run in turn with the game; ratio_to_bare divides the two.
//   Both programs say on standard output when the frame is shown (the game by --mark-frame);
//   quit_ms is the time from there to the end of the process, which neither start counts;
// - BM_PeakRssToStreet: peak resident memory of the game from start to the street against the
//   local server, in a window and headless with offscreen GL.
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
#include <string>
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
            std::vector<std::string> args{(buildDir() / "pelio").string(),
                                          "--script",
                                          script.string(),
                                          "--frames",
                                          "430",
                                          "--server",
                                          server.url,
                                          "--data-dir",
                                          (dir / "data").string(),
                                          "--lang",
                                          "en",
                                          "--seed",
                                          "3"};
            if (!window) {
                args.insert(args.begin() + 1, "--headless");
                args.push_back("--screenshot");
                args.push_back("429:" + (dir / "street.png").string());
            }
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

}  // namespace

BENCHMARK_MAIN();
