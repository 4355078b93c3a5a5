#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geom.h"

namespace game::cook::kit {

// A gesture an action asks for where its guide alone cannot say it (hold a button down,
// stroke along a line, keep a stroke going): the finger goes down at the first point, moves
// to each further point one frame apart, stays down `holdFrames` frames and lifts. The
// guide-following player reads it from the running action.
struct GestureHint {
    std::vector<engine::Point> path;
    int holdFrames = 0;
};

// A straight stroke from `from` to `to` in `points` even moves.
inline std::vector<engine::Point> strokeLine(engine::Point from, engine::Point to,
                                             int points = 20) {
    std::vector<engine::Point> path;
    for (int i = 0; i <= points; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(points);
        path.push_back({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    return path;
}

// An action that publishes a hint while it waits for its gesture.
class Hinted {
  public:
    virtual ~Hinted() = default;
    virtual std::optional<GestureHint> hint() const = 0;
};

}  // namespace game::cook::kit
