#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "game/cook/kit/PaintSurface.h"

namespace game::cook {
class DrawObj;
}

namespace game::cook::kit {

// The kitchen's painting surface (DrawObj) as the paint action sees it: it reveals `texture`
// (placed by its top-left corner at the surface's origin) where `brush` is stamped; with no
// brush of its own it stamps the tool it is handed.
class DrawSurface : public PaintSurface {
  public:
    DrawSurface(CookObj& cookObj, Act report, engine::render::Frame texture,
                std::shared_ptr<engine::display::DisplayObject> brush = nullptr);
    static Maker maker(engine::render::Frame texture, engine::render::Frame brush);

    void initDraw(int spare = 4) override;
    void draw(engine::Point stagePoint, const engine::display::DisplayObject& brush) override;
    void destroy() override;
    DrawObj* drawObj() const { return _draw.get(); }

  private:
    std::shared_ptr<DrawObj> _draw;
    engine::render::Frame _texture;
    std::shared_ptr<engine::display::DisplayObject> _brush;
};

}  // namespace game::cook::kit
