/*
 * Supplies the managers' millisecond clock and local date, asking a replacement source first and
 * otherwise the frame clock or the system clock.
 */
#include "game/manager/DeviceTime.h"

#include <chrono>
#include <ctime>

#include "engine/core/Clock.h"

namespace game::manager {

std::function<int64_t()>& DeviceTime::monoSource() {
    static std::function<int64_t()> source;
    return source;
}

std::function<int()>& DeviceTime::dateSource() {
    static std::function<int()> source;
    return source;
}

// An empty std::function tests false, so both clocks fall back to their defaults.
void DeviceTime::reset() {
    monoSource() = nullptr;
    dateSource() = nullptr;
}

int64_t DeviceTime::monotonicMs() {
    if (monoSource()) return monoSource()();
    // The game's frame clock: a headless run is the same run whatever the machine's speed.
    return engine::core::Clock::main().frame() * 1000 / engine::core::FRAME_RATE;
}

// tm_year counts from 1900 and tm_mon from 0: 5 March 2024 holds 124, 2 and 5, giving 20240000 +
// 300 + 5 = 20240305.
int DeviceTime::dateKeyOf(int64_t epochMs) {
    std::time_t t = static_cast<std::time_t>(epochMs / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int DeviceTime::todayKey() {
    if (dateSource()) return dateSource()();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return dateKeyOf(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace game::manager
