/*
 * Builds finger paths for hand-held tools: grab() presses the tool's middle and carries its
 * working point to the start, then circles() or rows() adds the working moves. The offset from
 * grab() is added to each later point, because the path records the finger and not the working
 * point.
 */
#include "game/cook/kit/ToolStrokes.h"

#include <cmath>

namespace game::cook::kit {

using engine::Point;

namespace {
constexpr int CARRY_MOVES = 8;

// The finger down on the tool, then carrying `point` to `to`; returns the finger's offset
// from the point.
Point grab(const engine::display::DisplayObject& tool, Point point, Point to, GestureHint& h) {
    auto r = tool.getBounds(nullptr);
    Point g{r.x + r.width / 2, r.y + r.height / 2};
    Point off{g.x - point.x, g.y - point.y};
    h.path.push_back(g);
    // Eight even moves after the press, the last at f = 1, exactly on `to` plus the offset.
    for (int i = 1; i <= CARRY_MOVES; ++i) {
        float f = static_cast<float>(i) / CARRY_MOVES;
        h.path.push_back({g.x + (to.x + off.x - g.x) * f, g.y + (to.y + off.y - g.y) * f});
    }
    return off;
}
}  // namespace

GestureHint ToolStrokes::circles(const engine::display::DisplayObject& tool, Point point,
                                 Point centre, float radius, int turns) {
    GestureHint h;
    Point off = grab(tool, point, {centre.x + radius, centre.y}, h);
    // The carry ended at angle 0, so i = 1 goes on from there at 22.5 degrees and i = 16 closes
    // the turn.
    for (int i = 1; i <= 16 * turns; ++i) {
        double a = 2 * 3.14159265358979323846 * i / 16.0;
        h.path.push_back({centre.x + off.x + radius * static_cast<float>(std::cos(a)),
                          centre.y + off.y + radius * static_cast<float>(std::sin(a))});
    }
    return h;
}

GestureHint ToolStrokes::rows(const engine::display::DisplayObject& tool, Point point,
                              engine::Rect area, float step) {
    GestureHint h;
    Point off = grab(tool, point, {area.x, area.y}, h);
    bool right = true;
    // `step` must be above 0 or the loops never advance. Width 100 with step 30 gives 0, 30, 60,
    // 90 going right, then 100, 70, 40, 10 coming back.
    for (float y = area.y; y <= area.y + area.height; y += step, right = !right)
        for (float k = 0; k <= area.width; k += step) {
            float x = right ? area.x + k : area.x + area.width - k;
            h.path.push_back({x + off.x, y + off.y});
        }
    return h;
}

}  // namespace game::cook::kit
