/*
 * Counts roasting ticks from two sources, a timer and the turner's moves over the pieces, while
 * the turner's touches are passed on to the paddle. start resets the count, fills in the held tool
 * and its hooks, and sets the timer going. Both sources end in tick, which alone advances the
 * count and finishes the action. _step and _done are shared by these paths and turn away callbacks
 * that come after the end or after stop.
 */
#include "game/cook/kit/PhysicsRoastAction.h"

#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PaddleWorld.h"
#include "game/cook/kit/ToolStrokes.h"

namespace game::cook::kit {

using engine::display::Touch;

engine::Point PhysicsRoastAction::point() const {
    return KitStep::stagePos(*turner);
}

// Null pieces and pieces taken off their parent are left out of the average, so the guide is not
// drawn towards food that is gone.
engine::Point PhysicsRoastAction::middle() const {
    float x = 0, y = 0;
    int n = 0;
    for (auto* p : pieces) {
        if (!p || !p->parent()) continue;
        auto at = KitStep::stagePos(*p);
        x += at.x;
        y += at.y;
        ++n;
    }
    return n ? engine::Point{x / static_cast<float>(n), y / static_cast<float>(n)} : guide;
}

engine::Point PhysicsRoastAction::guideNow() const {
    if (!guideFollows) return guide;
    auto m = middle();
    return {std::round(m.x + _offset.x), std::round(m.y + _offset.y)};
}

// A piece's pictures as rectangles turned and placed with it, whatever their alpha.
bool PhysicsRoastAction::hits(engine::display::DisplayObject& piece, engine::Point stage) const {
    if (!piece.parent()) return false;
    if (reach > 0) {
        // With a reach, an upright box widened on all sides is tested: reach 10 around x 100,
        // width 50 accepts x from 90 to 160.
        auto r = piece.getBounds(nullptr);
        return stage.x >= r.x - reach && stage.x <= r.x + r.width + reach &&
               stage.y >= r.y - reach && stage.y <= r.y + r.height + reach;
    }
    return piece.hitTest(piece.globalToLocal(stage), false) != nullptr;
}

void PhysicsRoastAction::start(KitStep& step) {
    KitStep::cancel(_auto);
    // The frame hook belongs to the step it was made on, so it is stopped there before _step
    // changes.
    if (_step) _step->stopFrame(_follow);
    _step = &step;
    _done = false;
    _count = 0;
    const auto m = middle();
    // Taken once, before the pieces are pushed. With their middle at (220,490) and the guide at
    // (240,500) the offset is (20,10); once the middle is at (250,470), the guide stands at
    // (270,480).
    _offset = {guide.x - m.x, guide.y - m.y};
    if (auto* bar = step.bar()) bar->initBar(total);
    _held.tool = turner;
    _held.place = place;
    _held.guide = {Guide::Kind::Rot, guide};
    _held.guideHide = guideUntilDone ? HeldTool::GuideHide::ByAction : HeldTool::GuideHide::OnTouch;
    auto at = [this] {
        auto p = point();
        return std::pair<int, int>(static_cast<int>(std::lround(p.x)),
                                   static_cast<int>(std::lround(p.y)));
    };
    _held.onDown = [this, at](const Touch&) {
        if (world) world->act(PaddleWorld::BEGAN, at().first, at().second);
    };
    _held.onMove = [this, at](const Touch&, engine::Point) {
        // tick has already let the paddle go, so later moves must not drag it again.
        if (_done) return;
        if (world) world->act(PaddleWorld::MOVED, at().first, at().second);
        // One tick a move, however many pieces lie under the point.
        for (auto* p : pieces) {
            if (p && hits(*p, point())) {
                tick();
                break;
            }
        }
    };
    _held.onUp = [this](const Touch&) {
        if (world) world->act(PaddleWorld::ENDED);
    };
    if (guideFollows) {
        _held.guideAt = [this] { return guideNow(); };
        // While it is shown it moves with the pieces pushed about.
        _follow = step.everyFrame([this] {
            auto* rot = _step && !_done ? _step->cook().rotGuide() : nullptr;
            // A hidden guide is left hidden; only one still on show is moved.
            if (!rot || !rot->visible()) return;
            const auto at = guideNow();
            if (std::abs(rot->x() - at.x) >= 1 || std::abs(rot->y() - at.y) >= 1)
                _step->cook().showRotGuide(static_cast<int>(at.x), static_cast<int>(at.y));
        });
    }
    _held.start(step);
    // Comes last because the first tick runs inside this call, and a total of 1 would put the tool
    // away and end the action at once.
    if (autoTicks) autoTick();
}

std::optional<GestureHint> PhysicsRoastAction::hint() const {
    if (autoTicks || !_step || _done || !turner || !_held.armed()) return std::nullopt;
    return ToolStrokes::circles(*turner, point(), guideNow(), 40, 4);
}

void PhysicsRoastAction::autoTick() {
    _auto = 0;
    tick();
    // Set again only while unfinished, so no timer outlives the total. With 100 ticks and 0.1 s,
    // an untouched turner finishes about 9.9 s after the start.
    if (!_done && _step) _auto = _step->after(interval, [this] { autoTick(); });
}

void PhysicsRoastAction::tick() {
    if (_done || !_step || _count >= total) return;
    ++_count;
    if (onTick) onTick(_count);
    // With 20, counts 1, 21, 41, 61 and 81 sound; 0 turns the sound off.
    if (soundEvery > 0 && _count % soundEvery == 1) _step->cook().soundWhisk();
    auto* bar = _step->bar();
    bool full = bar ? bar->incBar() : false;
    // Either a full bar or the count ends the roast; without a bar the count alone decides.
    if (!full && _count < total) return;
    _done = true;
    _step->stopFrame(_follow);
    _held.hideGuide();
    if (world) world->act(PaddleWorld::ENDED);
    _held.putAway(0.5);
    KitStep::cancel(_auto);
    if (bar) bar->incScore();
    if (onDone) onDone();
    _step->actionDone(nextDelay);
}

void PhysicsRoastAction::stop() {
    KitStep::cancel(_auto);
    if (_step) _step->stopFrame(_follow);
    _held.stop();
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
