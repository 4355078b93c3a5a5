#pragma once

#include <functional>
#include <string>

namespace engine::device {

// Where stand-ins write their trace lines ("link URL", "share PATH"); the app runner
// points it at standard error under --trace. Empty: nothing is written.
using TraceSink = std::function<void(const std::string&)>;

}  // namespace engine::device
