#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/display/Touch.h"

namespace engine::display {

// Dispatched (bubbling) on a touch's target for each of its events, up to the stage; the
// stage's listeners see every touch.
class TouchEvent : public core::Event {
  public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(const Touch& touch) : Event(TOUCH, true), _touch(&touch) {}

    const Touch& touch() const { return *_touch; }
    // The touch when its target is `obj` or inside it (and in that phase, if given).
    const Touch* getTouch(const DisplayObject* obj,
                          std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* obj) const { return getTouch(obj) != nullptr; }

  private:
    const Touch* _touch;
};

}  // namespace engine::display
