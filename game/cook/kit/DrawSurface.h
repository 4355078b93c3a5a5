#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "game/cook/kit/PaintSurface.h"

namespace game::cook {
class DrawObj;
}

namespace game::cook::kit {

// The kitchen's painting surface over one picture, stamped with the round brush
// "drawer20000" whatever tool rubs it.
class DrawSurface : public PaintSurface {
  public:
    DrawSurface(CookObj& cookObj, Act report, engine::render::Frame picture);
    ~DrawSurface() override;
    void initDraw(int spare = 4) override;
    void draw(engine::Point stagePoint, const engine::display::DisplayObject& brush) override;
    void destroy() override;
    DrawObj* drawObj() const { return _draw.get(); }

    static Maker of(engine::render::Frame picture);

  private:
    engine::render::Frame _picture;
    std::shared_ptr<DrawObj> _draw;
    std::shared_ptr<engine::display::Image> _brush;
};

}  // namespace game::cook::kit
