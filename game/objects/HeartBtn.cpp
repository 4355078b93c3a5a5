#include "game/objects/HeartBtn.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"

namespace game::objects {

HeartBtn::~HeartBtn() {
    manager::HeartMgr::getInstance().release(this);
}

void HeartBtn::makeHeart(double x, double y, int amount, int pieces, double probability,
                         bool oneByOne) {
    _requests.push_back({true, x, y, amount, pieces, probability, oneByOne});
    // Credited at once (nothing flies yet): the probability, no hearts at the top level, and
    // the occasional raise of a small award.
    auto& data = manager::DataMgr::getInstance();
    auto& rnd = engine::core::Random::game();
    if (amount <= 0 || data.getLevel() >= 9 || rnd.random() >= probability) return;
    if (amount <= 30 && rnd.random() < manager::HeartMgr::RANDOM_MUL)
        amount = static_cast<int>(std::ceil(amount * 1.5));
    data.incExp(amount);
    data.saveBasicLocal();
}

void HeartBtn::makeGold(double x, double y, int amount, int pieces, double probability,
                        bool oneByOne) {
    _requests.push_back({false, x, y, amount, pieces, probability, oneByOne});
    if (amount <= 0) return;
    auto& data = manager::DataMgr::getInstance();
    data.incGold(amount, false);
    data.saveBasicLocal();
}

void HeartBtn::setStarBtn() {
    ++_starRefreshes;
}

}  // namespace game::objects
