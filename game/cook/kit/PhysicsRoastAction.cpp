#include "game/cook/kit/PhysicsRoastAction.h"

#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PaddleWorld.h"

namespace game::cook::kit {

using engine::display::Touch;
using engine::display::TouchPhase;

engine::Point PhysicsRoastAction::point() const {
    return KitStep::stagePos(*turner);
}

// A piece's pictures as rectangles turned and placed with it, whatever their alpha.
bool PhysicsRoastAction::hits(engine::display::DisplayObject& piece, engine::Point stage) {
    if (!piece.parent()) return false;
    return piece.hitTest(piece.globalToLocal(stage), false) != nullptr;
}

void PhysicsRoastAction::start(KitStep& step) {
    KitStep::cancel(_auto);
    KitStep::cancel(_arm);
    _step = &step;
    _done = false;
    _count = 0;
    if (auto* bar = step.bar()) bar->initBar(total);
    step.cook().showRotGuide(static_cast<int>(guide.x), static_cast<int>(guide.y));
    if (turner) {
        auto* t = turner.get();
        t->setAlpha(1);
        t->setTouchable(false);
        step.unlisten(*t);
        KitStep::slideIn(*t, place.x, place.y);
        _arm = step.after(0.3, [this, t] {
            _arm = 0;
            if (_done) return;
            t->setTouchable(true);
            _step->listen(*t, [this, t](const Touch& touch) {
                if (_done) return;
                auto at = [this] {
                    auto p = point();
                    return std::pair<int, int>(static_cast<int>(std::lround(p.x)),
                                               static_cast<int>(std::lround(p.y)));
                };
                if (touch.phase() == TouchPhase::Began) {
                    _step->cook().hideRotGuide();
                    if (world) world->act(PaddleWorld::BEGAN, at().first, at().second);
                } else if (touch.phase() == TouchPhase::Moved) {
                    auto m = touch.getMovement(t->parent());
                    t->setPosition(t->x() + m.x, t->y() + m.y);
                    if (world) world->act(PaddleWorld::MOVED, at().first, at().second);
                    // One tick a move, however many pieces lie under the point.
                    for (auto* p : pieces) {
                        if (p && hits(*p, point())) {
                            tick();
                            break;
                        }
                    }
                } else if (world) {
                    world->act(PaddleWorld::ENDED);
                }
            });
        });
    }
    if (autoTicks) autoTick();
}

void PhysicsRoastAction::autoTick() {
    _auto = 0;
    tick();
    if (!_done && _step) _auto = _step->after(interval, [this] { autoTick(); });
}

void PhysicsRoastAction::tick() {
    if (_done || !_step || _count >= total) return;
    ++_count;
    if (onTick) onTick(_count);
    if (soundEvery > 0 && _count % soundEvery == 1) _step->cook().soundWhisk();
    auto* bar = _step->bar();
    bool full = bar ? bar->incBar() : false;
    if (!full && _count < total) return;
    _done = true;
    _step->cook().hideRotGuide();
    if (world) world->act(PaddleWorld::ENDED);
    if (turner) {
        _step->unlisten(*turner);
        turner->setTouchable(false);
        KitStep::fadeOut(*turner, 0.5);
    }
    KitStep::cancel(_auto);
    KitStep::cancel(_arm);
    if (bar) bar->incScore();
    if (onDone) onDone();
    _step->actionDone(nextDelay);
}

void PhysicsRoastAction::stop() {
    KitStep::cancel(_auto);
    KitStep::cancel(_arm);
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
