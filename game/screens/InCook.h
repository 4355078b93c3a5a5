#pragma once

#include "game/screens/StandInScreen.h"

namespace game::screens {

// The cooking screen. Stand-in until the screen itself lands.
class InCook : public StandInScreen {
  public:
    explicit InCook(Game& game)
        : StandInScreen(game, {"InCook", 0xB07A30, {"cook", "cut"}, 2, true}) {}
};

}  // namespace game::screens
