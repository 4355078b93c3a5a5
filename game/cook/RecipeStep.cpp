#include "game/cook/RecipeStep.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"

namespace game::cook {

using engine::core::Juggler;

RecipeStep::RecipeStep(CookObj& cookObj, std::string name)
    : _cookObj(cookObj), _stepName(std::move(name)) {
    setName(_stepName);
    setVisible(false);
}

RecipeStep::~RecipeStep() = default;

void RecipeStep::init() {
    _running = true;
    _ended = false;
    setVisible(true);
    drawScene();
    later(
        _firstActDelay, [this] { nextAct(); }, "nextAct");
}

void RecipeStep::nextAct() {
    if (!_running) return;
    if (_actArr.empty()) {
        end();
        return;
    }
    _nowAct = _actArr.front();
    _actArr.pop_front();
    startAct(_nowAct);
}

void RecipeStep::end(double delay) {
    if (_ended || !_running) return;
    _ended = true;
    CookObj* cook = &_cookObj;
    // The end call belongs to the step: a step torn down before it fires never ends a dish.
    if (_ending == Ending::NextScene) {
        later(
            delay, [cook] { cook->nextScene(); }, "nextScene");
    } else {
        later(
            delay, [cook] { cook->clearScene(); }, "clearScene");
    }
}

uint64_t RecipeStep::later(double delay, std::function<void()> fn, std::string key) {
    return engine::display::delayedCall(Juggler::main(), *this, delay, std::move(fn),
                                        std::move(key));
}

void RecipeStep::destroy() {
    setVisible(false);
    _running = false;
    // Listeners, tweens and delayed calls of the step (and of tools tied to it) die here.
    removeAllEventListeners();
    Juggler::main().removeByTarget(this);
    cancelOwned();
    removeChildren(0, -1, true);
    _actArr.clear();
    _nowAct.clear();
}

}  // namespace game::cook
