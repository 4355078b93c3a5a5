#include "engine/device/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine::device {

namespace {

LocalDate fromTm(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

std::time_t seconds(std::int64_t ms) {
    // Floor, so times before the epoch land on the right second.
    return static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
}

}  // namespace

LocalDate WallClock::localDate() const {
    std::time_t s = seconds(nowMs());
    std::tm t{};
    localtime_r(&s, &t);
    return fromTm(t);
}

LocalDate WallClock::dateAt(std::int64_t ms, int offsetMinutes) {
    std::time_t s = seconds(ms) + static_cast<std::time_t>(offsetMinutes) * 60;
    std::tm t{};
    gmtime_r(&s, &t);
    return fromTm(t);
}

std::int64_t SystemWallClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine::device
