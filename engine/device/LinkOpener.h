#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/device/Trace.h"

namespace engine::device {

// Opens web links outside the game: the desktop's opener when a display exists, otherwise
// only the trace line "link URL". Only http and https links are opened.
class LinkOpener {
  public:
    // Starts a program with an argument vector; returns the child's id or -1.
    using Spawner = std::function<pid_t(const std::vector<std::string>& argv)>;

    LinkOpener();
    ~LinkOpener();

    void setTrace(TraceSink trace) { _trace = std::move(trace); }
    // Headless runs set false; the default follows DISPLAY / WAYLAND_DISPLAY.
    void setDisplayAvailable(bool on) { _display = on; }
    void setSpawner(Spawner spawner) { _spawn = std::move(spawner); }

    // False when the link was refused (not http(s), or not a plain address).
    bool open(const std::string& url);

    static bool acceptable(const std::string& url);

  private:
    void reap();
    TraceSink _trace;
    Spawner _spawn;
    bool _display;
    std::vector<pid_t> _children;
};

}  // namespace engine::device
