#include "game/cook/kit/StageInput.h"

#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

using engine::display::DisplayObject;
using engine::display::Touch;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

namespace {
std::set<const StageInput*>& live() {
    static std::set<const StageInput*> inputs;
    return inputs;
}
}  // namespace

StageInput::~StageInput() {
    stop();
}

void StageInput::listen(KitStep& step, Fn fn, Earlier earlier) {
    stop();
    auto* stage = step.stage();
    if (!stage) return;
    _stage = stage;
    _stageAlive = stage->token();
    _stepAlive = step.token();
    _step = &step;
    _fn = std::move(fn);
    _earlier = earlier;
    _id = stage->addEventListener(
        TouchEvent::TOUCH,
        [this](engine::core::Event& e) { handle(static_cast<TouchEvent&>(e).touch()); }, this);
    live().insert(this);
}

bool StageInput::listeningFor(const DisplayObject& step) {
    for (const auto* in : live())
        if (in->_id && in->_step == &step && in->_stepAlive.alive()) return true;
    return false;
}

void StageInput::stop() {
    if (_id && _stage && _stageAlive.alive()) _stage->removeEventListener(_id);
    live().erase(this);
    _id = 0;
    _stage = nullptr;
    _step = nullptr;
    _fn = nullptr;
    _counted.clear();
    _refused.clear();
}

void StageInput::handle(const Touch& t) {
    if (!_stepAlive.alive() || !_step) {
        stop();
        return;
    }
    const int id = t.id();
    if (_refused.count(id)) {
        if (t.phase() == TouchPhase::Ended) _refused.erase(id);
        return;
    }
    if (!_counted.count(id)) {
        // A finger first seen now: it began now, or before the listening did.
        bool ok = t.phase() == TouchPhase::Began || _earlier == Earlier::Counted;
        ok = ok && counts(t.target(), *_step);
        if (!ok) {
            if (t.phase() != TouchPhase::Ended) _refused.insert(id);
            return;
        }
        _counted.insert(id);
    }
    if (t.phase() == TouchPhase::Ended) _counted.erase(id);
    // The handler may stop this input (or destroy the step): call a copy.
    Fn fn = _fn;
    if (fn) fn(t);
}

bool StageInput::counts(const DisplayObject* target, const DisplayObject& step) {
    if (!target) return false;
    auto* stage = step.stage();
    if (target == stage) return true;
    std::vector<const DisplayObject*> up;  // the step and its parents, up to the stage
    for (const DisplayObject* o = &step; o; o = o->parent()) up.push_back(o);
    const DisplayObject* below = nullptr;  // the target's branch under the common parent
    for (const DisplayObject* o = target; o; below = o, o = o->parent()) {
        for (size_t i = 0; i < up.size(); ++i) {
            if (up[i] != o) continue;
            // o holds both: the target is the step (or inside it), or one of its parents.
            if (i == 0 || !below) return true;
            auto* common = dynamic_cast<const engine::display::DisplayObjectContainer*>(o);
            if (!common) return false;
            return common->getChildIndex(below) < common->getChildIndex(up[i - 1]);
        }
    }
    return false;  // not on the step's stage
}

}  // namespace game::cook::kit
