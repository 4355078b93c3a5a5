#pragma once

#include <cstdint>
#include <string>

namespace game::ui {

// Names of the photos saved to the device folder: the prefix, the save time in milliseconds
// and ".jpg". Two saves in one millisecond still get two names.
class PhotoName {
  public:
    static int64_t nowMs();
    // `last` is the time of the caller's previous name and becomes this one's.
    static std::string next(const std::string& prefix, int64_t& last);
};

}  // namespace game::ui
