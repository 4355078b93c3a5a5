/*
 * Gives callers one place to request flying hearts and gold and to read the reward amounts, while
 * the button that carries the requests out may come and go: init stores a plain pointer that is
 * not owned, release clears it, and requests in between reach the button.
 */
#pragma once

#include "game/rules/RewardConst.h"

namespace game::objects {
class HeartBtn;
}

namespace game::manager {

// Reward constants and the flying-reward requests, handed to the registered heart button.
class HeartMgr {
  public:
    // These take their values from game/rules, so an amount is changed there and not here.
    static constexpr double RANDOM_MUL = rules::RANDOM_MUL;
    static constexpr int COOK_HEART = rules::COOK_HEART;
    static constexpr int COOK_GOLD = rules::COOK_GOLD;
    static constexpr int UNLOCK_SHOP_HEART = rules::UNLOCK_SHOP_HEART;
    static constexpr int UNLOCK_MENU_HEART = rules::UNLOCK_MENU_HEART;
    static constexpr int PHOTO_SAVE_HEART = rules::PHOTO_SAVE_HEART;
    static constexpr int PHOTO_SHARE_HEART = rules::PHOTO_SHARE_HEART;
    static constexpr int CONTEST_UPLOAD = rules::CONTEST_UPLOAD;
    static constexpr int BOARD_VOTE_EXP = rules::BOARD_VOTE_EXP;
    static constexpr int BOARD_VOTE_PROB = rules::BOARD_VOTE_PROB;
    static constexpr int BOARD_RAND_VOTE_EXP = rules::BOARD_RAND_VOTE_EXP;
    static constexpr int VOTE_GET_GOLD = rules::VOTE_GET_GOLD;
    static constexpr int DAYKING_REWARD_HEART = rules::DAYKING_REWARD_HEART;
    static constexpr int DAYKING_REWARD_GOLD = rules::DAYKING_REWARD_GOLD;

    static HeartMgr& getInstance();

    void init(objects::HeartBtn* btn) { _btn = btn; }
    // The button going away unregisters itself, so nothing calls into it afterwards.
    void release(objects::HeartBtn* btn) {
        // Only the registered button can clear the pointer: if B has replaced A, a late release(A)
        // leaves B in place.
        if (_btn == btn) _btn = nullptr;
    }
    // Null while no button is registered.
    objects::HeartBtn* heartBtn() const { return _btn; }

    void makeHeart(double x, double y, int amount, int pieces = -1, double probability = 1,
                   bool oneByOne = true);
    void makeGold(double x, double y, int amount, int pieces = -1, double probability = 1,
                  bool oneByOne = true);
    void setHeartBtn();

  private:
    objects::HeartBtn* _btn = nullptr;
};

}  // namespace game::manager
