#pragma once

#include <cstdint>
#include <functional>

namespace game::manager {

// The device clocks the managers read: a monotonic millisecond clock and the local date.
// Both can be replaced (the app wires its frame clock, tests a fixed time).
class DeviceTime {
  public:
    // Milliseconds on the game's frame clock (or on the replacement's own clock).
    static int64_t monotonicMs();
    // Local calendar date as yyyymmdd.
    static int todayKey();

    static void setMonotonicSource(std::function<int64_t()> source) {
        monoSource() = std::move(source);
    }
    static void setDateSource(std::function<int()> source) { dateSource() = std::move(source); }
    static void reset();

    // yyyymmdd of a moment (milliseconds since the epoch) in the device's time zone.
    static int dateKeyOf(int64_t epochMs);

  private:
    static std::function<int64_t()>& monoSource();
    static std::function<int()>& dateSource();
};

}  // namespace game::manager
