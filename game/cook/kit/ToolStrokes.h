#pragma once

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "game/cook/kit/GestureHint.h"

namespace game::cook::kit {

// The strokes a hand-held tool's action asks for, as hints for the guide-following player:
// the finger goes down on the middle of the tool, carries the tool's working point (a whisk's
// head, a nozzle) to where the work starts, then works. The point is `point` on the stage.
class ToolStrokes {
  public:
    // Turns of radius `radius` around `centre` (clockwise on the screen, 16 moves a turn).
    static GestureHint circles(const engine::display::DisplayObject& tool, engine::Point point,
                               engine::Point centre, float radius, int turns);
    // Rows `step` apart across `area`, back and forth, `step` px a move.
    static GestureHint rows(const engine::display::DisplayObject& tool, engine::Point point,
                            engine::Rect area, float step);
};

}  // namespace game::cook::kit
