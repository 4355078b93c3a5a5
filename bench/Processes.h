#pragma once

// Running the real binaries from a benchmark: the game, the local server, a bare program.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The binaries run: those built beside the benchmark, or another build's (a baseline copied
// aside) named by PELIO_BENCH_BUILD_DIR.
inline fs::path buildDir() {
    if (const char* dir = std::getenv("PELIO_BENCH_BUILD_DIR"); dir && *dir) return dir;
    return PELIO_BUILD_DIR;
}

inline fs::path scratch(const std::string& name) {
    fs::path p =
        fs::temp_directory_path() / ("pelio_bench_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

struct Run {
    double seconds = -1;      // start to the end of the process
    double markSeconds = -1;  // start to the "frame N" line, when one came
    long peakKb = 0;
    int status = -1;
};

// Starts a program (SDL audio muted; a window on the offscreen video driver when asked). Its
// standard output (standard error with `errors`) goes to `out` when given (the read end of a
// pipe), the rest away.
inline pid_t spawn(const std::vector<std::string>& argv, bool window, FILE** out = nullptr,
                   bool errors = false) {
    int fds[2] = {-1, -1};
    if (out && pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            _exit(126);
        if (out) {
            dup2(fds[1], errors ? STDERR_FILENO : STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::vector<std::string> copy = argv;
        std::vector<char*> args;
        for (auto& a : copy) args.push_back(a.data());
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    if (out) {
        close(fds[1]);
        *out = pid > 0 ? fdopen(fds[0], "r") : nullptr;
        if (pid <= 0) close(fds[0]);
    }
    return pid;
}

// Waits for a child started at t0 to end: its wall time, peak RSS and exit status.
inline Run reap(pid_t pid, Clock::time_point t0, Run out) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return out;
    out.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    out.peakKb = usage.ru_maxrss;
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return out;
}

// Runs a program to its end; wall time, the time its "frame N" line arrived (when `mark` is
// set) and peak RSS of the child.
inline Run runChild(const std::vector<std::string>& argv, bool window, bool mark = false) {
    Run out;
    auto t0 = Clock::now();
    FILE* lines = nullptr;
    pid_t pid = spawn(argv, window, mark ? &lines : nullptr);
    if (pid < 0) return out;
    if (lines) {
        char line[128] = {};
        while (std::fgets(line, sizeof line, lines)) {
            if (std::string(line).rfind("frame ", 0) == 0 && out.markSeconds < 0)
                out.markSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
        }
        std::fclose(lines);
    }
    return reap(pid, t0, out);
}

// Runs a program until it writes a line starting with `line` on standard error, then stops it
// (SIGTERM); its peak RSS. status is 0 when the line came.
inline Run runUntilLine(const std::vector<std::string>& argv, bool window,
                        const std::string& line) {
    Run out;
    auto t0 = Clock::now();
    FILE* lines = nullptr;
    pid_t pid = spawn(argv, window, &lines, true);
    if (pid < 0) return out;
    bool seen = false;
    if (lines) {
        char text[512] = {};
        while (!seen && std::fgets(text, sizeof text, lines))
            seen = std::string(text).rfind(line, 0) == 0;
        kill(pid, SIGTERM);
        std::fclose(lines);
    }
    out = reap(pid, t0, out);
    out.status = seen && out.seconds >= 0 ? 0 : 1;
    return out;
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The local server on an ephemeral port; its first line names the address. Stopped (the
// process we started, by its id) when the run is over.
struct LocalServer {
    explicit LocalServer(const fs::path& dataDir) {
        pid = spawn(
            {(buildDir() / "pelio_server").string(), "--port", "0", "--data-dir", dataDir.string()},
            false, &out);
        char line[256] = {};
        const std::string prefix = "listening ";
        if (out && std::fgets(line, sizeof line, out) && std::string(line).rfind(prefix, 0) == 0) {
            url = std::string(line).substr(prefix.size());
            while (!url.empty() && (url.back() == '\n' || url.back() == '\r')) url.pop_back();
        }
    }
    ~LocalServer() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
        }
        if (out) std::fclose(out);
    }
    pid_t pid = -1;
    FILE* out = nullptr;
    std::string url;
};

}  // namespace bench
