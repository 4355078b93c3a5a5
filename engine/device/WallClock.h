#pragma once

#include <cstdint>

#include "engine/device/LocalDate.h"

namespace engine::device {

// The device's calendar time, apart from the game's frame clock. Injectable for tests.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual std::int64_t nowMs() const = 0;  // milliseconds since the epoch
    virtual LocalDate localDate() const;     // nowMs in the local time zone

    // The date of ms shifted by offsetMinutes from UTC.
    static LocalDate dateAt(std::int64_t ms, int offsetMinutes);
};

class SystemWallClock : public WallClock {
  public:
    std::int64_t nowMs() const override;
};

class ManualWallClock : public WallClock {
  public:
    explicit ManualWallClock(std::int64_t ms = 0, int utcOffsetMinutes = 0)
        : _ms(ms), _offset(utcOffsetMinutes) {}
    std::int64_t nowMs() const override { return _ms; }
    LocalDate localDate() const override { return dateAt(_ms, _offset); }
    void set(std::int64_t ms) { _ms = ms; }
    void advance(std::int64_t ms) { _ms += ms; }

  private:
    std::int64_t _ms;
    int _offset;
};

}  // namespace engine::device
