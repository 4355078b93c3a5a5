/*
 * Starts the built server and game as child processes for end-to-end tests. LocalServer reads the
 * child's first output line through a pipe to learn its address, and stops it with SIGTERM on
 * destruction; runGame() instead waits for the game to end and leaves its output in files that
 * lines() can read back. PELIO_ASSET_DIR must be defined before this point, and both binaries are
 * expected in its parent directory.
 */
#pragma once
// The game binary and the local server of the same build, for end-to-end runs.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

inline fs::path buildDir() {
    return fs::path(PELIO_ASSET_DIR).parent_path();
}

// The server binary on an ephemeral port; its first line names the address.
class LocalServer {
  public:
    // Blocks until the server prints a line or closes its output. If any step fails, url stays
    // empty, which is what callers should check.
    explicit LocalServer(const fs::path& dataDir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::string bin = (buildDir() / "pelio_server").string();
            std::string dir = dataDir.string();
            execl(bin.c_str(), bin.c_str(), "--port", "0", "--data-dir", dir.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails; _exit skips the parent's exit handlers and buffered
            // output copied by fork.
            _exit(127);
        }
        // The parent must drop its write end, or fgets would never see end of file if the child
        // died without printing.
        close(fds[1]);
        _out = fdopen(fds[0], "r");
        char line[256] = {};
        if (_out && std::fgets(line, sizeof line, _out)) {
            std::string l = line;
            while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
            const std::string prefix = "listening ";
            if (l.rfind(prefix, 0) == 0) url = l.substr(prefix.size());
        }
    }
    ~LocalServer() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            int status = 0;
            waitpid(_pid, &status, 0);
        }
        // Closed after the child has been reaped, so the server never writes to a pipe without a
        // reader while shutting down.
        if (_out) std::fclose(_out);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    std::string url;

  private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

// Runs the game with args, its output to files in dir; the exit status.
inline int runGame(const std::vector<std::string>& args, const fs::path& dir) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<std::string> all{(buildDir() / "pelio").string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of all, which must not change between here and
        // execv.
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!std::freopen((dir / "stdout.txt").c_str(), "w", stdout)) _exit(126);
        if (!std::freopen((dir / "stderr.txt").c_str(), "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    // A signal death is reported as the shell does: SIGSEGV, 11, gives 139. Statuses 126 and 127
    // mean the redirect or the launch failed, and -1 that fork or waitpid did.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline std::vector<std::string> lines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace e2e
