#pragma once

#include "game/screens/StandInScreen.h"

namespace game::screens {

// A friend's kitchen. Stand-in until the screen itself lands.
class InFriend : public StandInScreen {
  public:
    explicit InFriend(Game& game)
        : StandInScreen(game, {"InFriend", 0x508060, {"lumi"}, -1, true}) {}
};

}  // namespace game::screens
