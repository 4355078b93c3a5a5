/*
 * Plays a looping armature chosen by kind, or a substitute prop when the armature can't be built.
 * start() and stop() work as a pair guarded by _started, so repeating either does nothing.
 */
#include "game/cook/kit/LoopAniProp.h"

#include "game/cook/ani/BoilAni.h"
#include "game/cook/ani/FireAni.h"
#include "game/cook/ani/FogAni.h"

namespace game::cook::kit {

namespace {

std::shared_ptr<LoopAni> makeAni(const std::string& kind) {
    // Only the prefix counts: "fireC2" gives a FireAni, and a name with neither prefix, such as
    // "smoke", a FogAni.
    if (kind.rfind("fire", 0) == 0) return std::make_shared<FireAni>(kind);
    if (kind.rfind("boil", 0) == 0) return std::make_shared<BoilAni>(kind);
    return std::make_shared<FogAni>(kind);
}

}  // namespace

LoopAniProp::LoopAniProp(std::string kind, std::shared_ptr<LoopProp> fallback)
    : _kind(std::move(kind)), _fallback(std::move(fallback)) {
    setTouchable(false);
}

LoopAniProp::~LoopAniProp() {
    if (_ani) _ani->destroy();
}

void LoopAniProp::start() {
    if (_started) return;
    _started = true;
    // The set's data decides: a kind it has no armature for shows the picture.
    _ani = addChild(makeAni(_kind));
    _ani->init();
    if (_ani->armature()) return;
    release();
    if (_fallback) {
        // A fallback that already has a parent stays where it was placed.
        if (!_fallback->parent()) addChild(_fallback);
        _fallback->start();
    }
}

void LoopAniProp::stop() {
    if (!_started) return;
    _started = false;
    release();
    // Reached even when the armature was playing and the fallback never started.
    if (_fallback) _fallback->stop();
}

void LoopAniProp::release() {
    if (!_ani) return;
    _ani->destroy();
    _ani->removeFromParent();
    _ani.reset();
}

}  // namespace game::cook::kit
