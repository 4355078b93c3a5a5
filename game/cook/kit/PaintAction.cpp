#include "game/cook/kit/PaintAction.h"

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

std::optional<GestureHint> PaintAction::hint() const {
    if (!sweepHint || _done || !_step || !tool || !area || !_held.armed()) return std::nullopt;
    static constexpr float ROW = 20, STEP = 10;  // apart, and per move
    auto t = tool->getBounds(nullptr);
    engine::Point down{t.x + t.width / 2, t.y + t.height / 2};
    engine::Point p = point();
    // The finger keeps its offset from the painting point.
    float ox = down.x - p.x, oy = down.y - p.y;
    auto r = area->getBounds(nullptr);
    GestureHint h;
    h.path.push_back(down);
    bool right = true;
    for (float y = r.y + ROW / 2; y < r.y + r.height; y += ROW, right = !right) {
        for (float i = 0; i <= r.width; i += STEP) {
            float x = right ? r.x + i : r.x + r.width - i;
            h.path.push_back({x + ox, y + oy});
        }
    }
    return h;
}

void PaintAction::stop() {
    _held.stop();
    if (_surface) _surface->destroy();
    _surface.reset();
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
