#include "game/cook/kit/DrawSurface.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/material/DrawObj.h"

namespace game::cook::kit {

DrawSurface::DrawSurface(CookObj& cookObj, Act report, engine::render::Frame picture)
    : _picture(std::move(picture)) {
    _draw = addChild(std::make_shared<DrawObj>(&cookObj, std::move(report)));
    _brush =
        std::make_shared<engine::display::Image>(Assets::getAtlasPng()->getFrame("drawer20000"));
    _brush->alignPivotCenter();
}

DrawSurface::~DrawSurface() = default;

void DrawSurface::initDraw(int spare) {
    _draw->initDraw(_picture, spare);
}

void DrawSurface::draw(engine::Point stagePoint, const engine::display::DisplayObject&) {
    // The last stamp reports, and the report may release this surface.
    auto keep = shared_from_this();
    auto draw = _draw;
    draw->draw(stagePoint, *_brush);
}

void DrawSurface::destroy() {
    _draw->destroy();
}

PaintSurface::Maker DrawSurface::of(engine::render::Frame picture) {
    return [picture](CookObj& c, Act a) {
        return std::make_shared<DrawSurface>(c, std::move(a), picture);
    };
}

}  // namespace game::cook::kit
