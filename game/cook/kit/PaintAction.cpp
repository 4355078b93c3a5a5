/*
 * Lets the player paint over an area with a held tool. start() makes the surface and hands the
 * tool to _held, whose moves draw on the surface while the tool's point is inside the area. act()
 * ends the painting, removes the surface and brings on the next action, whereas stop() drops
 * everything without calling onDone.
 */
#include "game/cook/kit/PaintAction.h"

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/ToolStrokes.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;

void PaintAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    if (_surface) _surface->destroy();
    _surface = maker ? maker(step.cook(), step.stepAct()) : nullptr;
    if (!_surface || !tool) {
        // With no surface or no tool nothing can be painted, so the action ends at once and the
        // step goes on.
        act(0, 0);
        return;
    }
    // The surface lies where the picture it becomes lies, under what covers that picture.
    if (area && area->parent() == &step)
        step.addChildAt(_surface, step.getChildIndex(area) + 1);
    else
        step.addChild(_surface);
    _surface->setPosition(surfacePlace.x, surfacePlace.y);
    _surface->initDraw(spare);
    // The tool paints above the surface.
    if (tool->parent() == &step) step.setChildIndex(tool.get(), step.numChildren() - 1);
    _held.tool = tool;
    _held.place = place;
    _held.touchSound = manager::SOUND_TOUCH;
    _held.guide = {Guide::Kind::Rot, guide};
    _held.guideDelay = guideDelay;
    _held.onMove = [this](const Touch&, engine::Point) {
        auto p = point();
        if (!_done && area && _surface && KitStep::within(*area, p)) _surface->draw(p, *tool);
    };
    _held.start(step);
}

std::optional<GestureHint> PaintAction::hint() const {
    if (!_step || _done || !tool || !area || !_held.armed()) return std::nullopt;
    return ToolStrokes::rows(*tool, point(), area->getBounds(nullptr), 15);
}

engine::Point PaintAction::point() const {
    // The painting point is the tool's own position, or with topLeft the upper left corner of its
    // bounds.
    if (!topLeft) return KitStep::stagePos(*tool);
    auto r = tool->getBounds(nullptr);
    return {r.x, r.y};
}

void PaintAction::act(int, double) {
    if (_done || !_step) return;
    // The code and value are ignored: the first call ends the action, and this flag makes later
    // ones do nothing.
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
