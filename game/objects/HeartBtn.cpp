#include "game/objects/HeartBtn.h"

#include "game/manager/HeartMgr.h"

namespace game::objects {

HeartBtn::~HeartBtn() {
    manager::HeartMgr::getInstance().release(this);
}

void HeartBtn::makeHeart(double x, double y, int amount, int pieces, double probability,
                         bool oneByOne) {
    _requests.push_back({true, x, y, amount, pieces, probability, oneByOne});
}

void HeartBtn::makeGold(double x, double y, int amount, int pieces, double probability,
                        bool oneByOne) {
    _requests.push_back({false, x, y, amount, pieces, probability, oneByOne});
}

void HeartBtn::setStarBtn() {
    ++_starRefreshes;
}

}  // namespace game::objects
