#pragma once

#include <functional>
#include <memory>

#include "engine/core/Geom.h"
#include "engine/display/Sprite.h"
#include "game/cook/Act.h"

namespace game::cook {
class CookObj;
}

namespace game::cook::kit {

// What the paint action asks of a reveal-by-painting surface: arm it over its picture (it
// takes over the bar with 64 less `spare` cells), stamp a brush at a stage point, and report
// once through its Act when enough cells are painted. The painting surface of the kitchen
// tools answers it.
class PaintSurface : public engine::display::Sprite {
  public:
    using Maker = std::function<std::shared_ptr<PaintSurface>(CookObj&, Act report)>;
    virtual void initDraw(int spare = 4) = 0;
    virtual void draw(engine::Point stagePoint, const engine::display::DisplayObject& brush) = 0;
    virtual void destroy() = 0;
};

}  // namespace game::cook::kit
