/*
 * Builds a photo's path from the folder, a prefix and a millisecond stamp later than the caller's
 * last one.
 */
#include "game/ui/PhotoName.h"

#include <chrono>

#include "game/manager/SaveMgr.h"

namespace game::ui {

int64_t PhotoName::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string PhotoName::next(const std::string& prefix, int64_t& last) {
    int64_t ms = nowMs();
    // Covers a clock set back too: last 1000 and now 998 give 1001.
    if (ms <= last) ms = last + 1;
    last = ms;
    return std::string(manager::SaveMgr::PHOTO_FOLDER) + prefix + std::to_string(ms) + ".jpg";
}

}  // namespace game::ui
