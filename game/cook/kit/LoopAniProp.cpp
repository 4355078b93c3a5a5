#include "game/cook/kit/LoopAniProp.h"

#include "game/cook/ani/BoilAni.h"
#include "game/cook/ani/FireAni.h"
#include "game/cook/ani/FogAni.h"

namespace game::cook::kit {

namespace {

std::shared_ptr<LoopAni> makeAni(const std::string& kind) {
    if (kind.rfind("fire", 0) == 0) return std::make_shared<FireAni>(kind);
    if (kind.rfind("boil", 0) == 0) return std::make_shared<BoilAni>(kind);
    return std::make_shared<FogAni>(kind);
}

}  // namespace

bool LoopAniProp::knows(const std::string& kind) {
    for (const char* k : {FireAni::CIRCLE, FireAni::QUADRANGLE, FireAni::GRIDIRON, FireAni::CIRCLE2,
                          BoilAni::FRYPAN_YELLOW, BoilAni::POT_WATER, BoilAni::POT_OIL,
                          FogAni::DEFAULT, FogAni::RICEPOT})
        if (kind == k) return true;
    return false;
}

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
    if (knows(_kind)) {
        _ani = addChild(makeAni(_kind));
        _ani->init();
        if (_ani->armature()) return;
        _ani->destroy();
        _ani->removeFromParent();
        _ani.reset();
    }
    if (_fallback) {
        if (!_fallback->parent()) addChild(_fallback);
        _fallback->start();
    }
}

void LoopAniProp::stop() {
    if (!_started) return;
    _started = false;
    if (_ani) {
        _ani->destroy();
        _ani->removeFromParent();
        _ani.reset();
    }
    if (_fallback) _fallback->stop();
}

}  // namespace game::cook::kit
