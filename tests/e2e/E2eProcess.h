#pragma once
// The binaries of the same build as child processes: the game with its output in files, and
// the services that print "listening URL" first and stop on SIGTERM.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"

namespace e2e {

namespace fs = std::filesystem;

inline fs::path buildDir() {
    return fs::path(PELIO_ASSET_DIR).parent_path();
}

// Runs the build's game with args (and NAME=VALUE settings), its standard output and error in
// out/stdout.txt and out/stderr.txt; returns the exit status.
inline int runGame(const std::vector<std::string>& args, const fs::path& out,
                   const std::vector<std::string>& env = {}) {
    pid_t pid = fork();
    if (pid == 0) {
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<std::string> all{(buildDir() / "pelio").string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!std::freopen((out / "stdout.txt").c_str(), "w", stdout)) _exit(126);
        if (!std::freopen((out / "stderr.txt").c_str(), "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline std::vector<std::string> lines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A service binary; url is empty when it did not say where it listens.
class Service {
  public:
    explicit Service(std::vector<std::string> argv) {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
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
    ~Service() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            int status = 0;
            waitpid(_pid, &status, 0);
        }
        if (_out) std::fclose(_out);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    std::string url;

  private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

// The game server on an ephemeral port with its own data directory.
class LocalServer : public Service {
  public:
    explicit LocalServer(const fs::path& dataDir)
        : Service({(buildDir() / "pelio_server").string(), "--port", "0", "--data-dir",
                   dataDir.string()}) {}
};

}  // namespace e2e
