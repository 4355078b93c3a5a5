#pragma once

#include <functional>
#include <string>

namespace game::util {

// The --trace lines of the game ("nav ID", "popup KEY", "msg KEY", "net > FLAG",
// "net < FLAG ERRCODE"), one per event, to whatever sink the runner set (none: dropped).
class Tracer {
  public:
    using Sink = std::function<void(const std::string&)>;
    static void setSink(Sink sink) { sink_() = std::move(sink); }
    static bool enabled() { return static_cast<bool>(sink_()); }
    static void line(const std::string& text) {
        if (sink_()) sink_()(text);
    }

  private:
    static Sink& sink_() {
        static Sink s;
        return s;
    }
};

}  // namespace game::util
