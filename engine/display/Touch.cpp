/*
 * Works out a finger's position, movement and hit objects for touches and their events; a null
 * space means stage units, and a destroyed target matches nothing.
 */
#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/TouchEvent.h"

namespace engine::display {

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({_x, _y}) : Point{_x, _y};
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({_prevX, _prevY}) : Point{_prevX, _prevY};
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Both points are converted before subtracting, so scale counts: 10 stage units are 5 inside
    // an object scaled by 2.
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* obj) const {
    DisplayObject* t = target();
    return t && obj && t->isDescendantOf(obj);
}

const Touch* TouchEvent::getTouch(const DisplayObject* obj, std::optional<TouchPhase> phase) const {
    if (!_touch->isTouching(obj)) return nullptr;
    if (phase && _touch->phase() != *phase) return nullptr;
    return _touch;
}

}  // namespace engine::display
