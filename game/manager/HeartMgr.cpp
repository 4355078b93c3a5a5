/*
 * Passes flying-reward requests straight on to the heart button that init registered; while none
 * is registered a request is dropped without an error, so callers need not know whether the button
 * exists.
 */
#include "game/manager/HeartMgr.h"

#include "game/objects/HeartBtn.h"

namespace game::manager {

HeartMgr& HeartMgr::getInstance() {
    static HeartMgr instance;
    return instance;
}

void HeartMgr::makeHeart(double x, double y, int amount, int pieces, double probability,
                         bool oneByOne) {
    if (_btn) _btn->makeHeart(x, y, amount, pieces, probability, oneByOne);
}

void HeartMgr::makeGold(double x, double y, int amount, int pieces, double probability,
                        bool oneByOne) {
    if (_btn) _btn->makeGold(x, y, amount, pieces, probability, oneByOne);
}

void HeartMgr::setHeartBtn() {
    if (_btn) _btn->setStarBtn();
}

}  // namespace game::manager
