#include "engine/device/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

extern char** environ;

namespace engine::device {

namespace {

bool hasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

pid_t spawnProcess(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

}  // namespace

LinkOpener::LinkOpener()
    : _spawn(spawnProcess), _display(hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY")) {}

LinkOpener::~LinkOpener() {
    reap();
}

bool LinkOpener::acceptable(const std::string& url) {
    std::string lower(url.size(), '\0');
    std::transform(url.begin(), url.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::size_t hostStart;
    if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else
        return false;
    if (url.size() <= hostStart || url[hostStart] == '/') return false;
    // No white space or control characters: the address goes to another program whole.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool LinkOpener::open(const std::string& url) {
    reap();
    if (!acceptable(url)) return false;
    if (_trace) _trace("link " + url);
    if (!_display) return true;
    pid_t pid = _spawn({"xdg-open", url});
    if (pid > 0) _children.push_back(pid);
    return true;
}

void LinkOpener::reap() {
    std::erase_if(_children, [](pid_t pid) {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace engine::device
