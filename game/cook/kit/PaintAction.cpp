#include "game/cook/kit/PaintAction.h"

#include <algorithm>

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;

void PaintAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    if (_surface) _surface->destroy();
    _surface = maker ? maker(step.cook(), step.stepAct()) : nullptr;
    if (!_surface || !tool) {
        act(0, 0);
        return;
    }
    step.addChild(_surface);
    _surface->setPosition(surfacePlace.x, surfacePlace.y);
    _surface->initDraw(spare);
    // The tool paints above the surface.
    if (tool->parent() == &step) step.setChildIndex(tool.get(), step.numChildren() - 1);
    _held.tool = tool;
    _held.place = place;
    _held.touchSound = manager::SOUND_TOUCH;
    _held.guide = {Guide::Kind::Rot, guide};
    _held.onMove = [this](const Touch&, engine::Point) {
        auto p = point();
        if (!_done && area && _surface && KitStep::within(*area, p)) _surface->draw(p, *tool);
    };
    _held.start(step);
}

engine::Point PaintAction::point() const {
    if (!topLeft) return KitStep::stagePos(*tool);
    auto r = tool->getBounds(nullptr);
    return {r.x, r.y};
}

std::optional<GestureHint> PaintAction::hint() const {
    static constexpr float ROW = 20, STEP = 15;
    if (!sweepHint || _done || !_step || !_held.armed() || !area || !_surface || !tool)
        return std::nullopt;
    auto t = tool->getBounds(nullptr);
    engine::Point grab{t.x + t.width / 2, t.y + t.height / 2};
    engine::Point p = point();
    auto a = area->getBounds(nullptr);
    float x0 = a.x + 1, y0 = a.y + 1, x1 = a.x + a.width - 1, y1 = a.y + a.height - 1;
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    GestureHint h;
    h.path.push_back(grab);
    bool right = true;
    for (float y = y0; y <= y1; y += ROW, right = !right) {
        for (float k = 0; k <= (x1 - x0) / STEP + 1; ++k) {
            float x = right ? std::min(x0 + k * STEP, x1) : std::max(x1 - k * STEP, x0);
            h.path.push_back({x + grab.x - p.x, y + grab.y - p.y});
        }
    }
    return h;
}

void PaintAction::act(int, double) {
    if (_done || !_step) return;
    _done = true;
    if (_surface) {
        _surface->destroy();
        _surface->removeFromParent(true);
        _surface.reset();
    }
    _held.hideGuide();
    if (onDone) onDone();
    _held.putAway(0.5);
    _step->actionDone(0.5);
}

void PaintAction::stop() {
    _held.stop();
    if (_surface) _surface->destroy();
    _surface.reset();
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
