#pragma once

#include "engine/core/Geom.h"

namespace game::cook {
class CookObj;
}

namespace game::cook::kit {

// One of the cooking screen's guides, as an action states it: its kind, its place and turn.
struct Guide {
    enum class Kind { None, Touch, Drag, Press, Dir, Shake, Rot };
    Kind kind = Kind::None;
    engine::Point at;
    double deg = 0;

    void show(CookObj& cook) const;
    void hide(CookObj& cook) const;
};

}  // namespace game::cook::kit
