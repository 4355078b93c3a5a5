#include "game/cook/kit/DrawSurface.h"

#include "engine/display/Image.h"
#include "game/cook/CookObj.h"
#include "game/cook/material/DrawObj.h"

namespace game::cook::kit {

DrawSurface::DrawSurface(CookObj& cookObj, Act report, engine::render::Frame texture,
                         std::shared_ptr<engine::display::DisplayObject> brush)
    : _texture(std::move(texture)), _brush(std::move(brush)) {
    _draw = addChild(std::make_shared<DrawObj>(&cookObj, std::move(report)));
    if (_brush) {
        _brush->setVisible(false);
        _brush->setTouchable(false);
    }
}

PaintSurface::Maker DrawSurface::maker(engine::render::Frame texture, engine::render::Frame brush) {
    return [texture, brush](CookObj& c, Act report) -> std::shared_ptr<PaintSurface> {
        auto b = std::make_shared<engine::display::Image>(brush);
        b->alignPivotCenter();
        return std::make_shared<DrawSurface>(c, std::move(report), texture, b);
    };
}

void DrawSurface::initDraw(int spare) {
    _draw->initDraw(_texture, spare);
}

void DrawSurface::draw(engine::Point stagePoint, const engine::display::DisplayObject& brush) {
    // DrawObj moves the brush it stamps: a brush of our own, or the tool as it is.
    // Its report may release this surface: the stamp keeps what it uses.
    auto keepDraw = _draw;
    auto keepBrush = _brush;
    keepDraw->draw(stagePoint,
                   keepBrush ? *keepBrush : const_cast<engine::display::DisplayObject&>(brush));
}

void DrawSurface::destroy() {
    _draw->destroy();
}

}  // namespace game::cook::kit
