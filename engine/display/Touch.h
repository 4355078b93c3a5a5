#pragma once

#include <cstdint>

#include "engine/core/Geom.h"
#include "engine/core/Owner.h"

namespace engine::display {

class DisplayObject;

enum class TouchPhase : uint8_t { Began, Moved, Ended };

// One finger. Its target is fixed when it begins and keeps the touch until it ends.
// Locations are in stage units; the previous location is that of the previous event of the
// same finger.
class Touch {
  public:
    int id() const { return _id; }
    TouchPhase phase() const { return _phase; }
    float globalX() const { return _x; }
    float globalY() const { return _y; }
    float previousGlobalX() const { return _prevX; }
    float previousGlobalY() const { return _prevY; }
    // Null once the target has been destroyed.
    DisplayObject* target() const { return _targetToken.alive() ? _target : nullptr; }
    // Frame counter of the stage when this event was processed.
    int64_t frame() const { return _frame; }
    // An end that no lift made: the finger was cut off (by its own new touch-down, a cover
    // over the game, the app losing the input). Held things let go as at a lift; a tap it
    // is not.
    bool cut() const { return _cut; }
    // An end a lift made: the only end that may press or tap anything.
    bool lifted() const { return _phase == TouchPhase::Ended && !_cut; }

    // In the space of `space` (null: stage).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // Movement since the previous event, in the space of `space`.
    Point getMovement(const DisplayObject* space) const;
    // The target is `obj` or inside it.
    bool isTouching(const DisplayObject* obj) const;

  private:
    friend class Stage;
    int _id = 0;
    TouchPhase _phase = TouchPhase::Began;
    float _x = 0, _y = 0, _prevX = 0, _prevY = 0;
    DisplayObject* _target = nullptr;
    core::LifeToken _targetToken;
    int64_t _frame = 0;
    bool _cut = false;
};

}  // namespace engine::display
