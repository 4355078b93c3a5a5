#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Armature.h"

namespace engine::anim {

// Drives the armatures put on it. The game advances it once per frame; callers that need a
// pose at once advance it by the real time since its last advance.
class WorldClock {
  public:
    using TimeSource = std::function<double()>;  // monotonic seconds
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    // Without a time source the game's frame clock is used, so on-demand advances stay
    // deterministic; steadyTime() gives the process's wall clock instead.
    explicit WorldClock(TimeSource now = {});
    static double steadyTime();
    ~WorldClock();
    WorldClock(const WorldClock&) = delete;
    WorldClock& operator=(const WorldClock&) = delete;

    // The clock shared by the whole game.
    static WorldClock& shared();

    // An armature is held at most once; adding moves it off any other clock. The clock does
    // not own it. One added during an advance is first advanced by the next one. Child
    // armatures are refused: their parent advances them.
    void add(const ArmaturePtr& armature);
    // Safe during an advance, also from a listener.
    void remove(Armature* armature);
    bool contains(const Armature* armature) const;
    size_t size() const;
    void clear();

    void advanceTime(float seconds);
    void advanceFrame() { advanceTime(FRAME_SECONDS); }
    // Advances by the time source's time since the last advance of any kind.
    void advanceElapsed();

    float timeScale() const { return _timeScale; }
    void setTimeScale(float s) { _timeScale = s > 0 ? s : 0; }
    void setTimeSource(TimeSource now);

  private:
    struct Entry {
        Armature* raw;
        std::weak_ptr<Armature> ref;
    };
    void compact();

    TimeSource _now;
    double _last = 0;
    float _timeScale = 1;
    std::vector<Entry> _entries;
    int _depth = 0;
};

}  // namespace engine::anim
