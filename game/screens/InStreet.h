#pragma once

#include "game/screens/StandInScreen.h"

namespace game::screens {

// The town street. Stand-in until the screen itself lands.
class InStreet : public StandInScreen {
  public:
    explicit InStreet(Game& game)
        : StandInScreen(game, {"InStreet", 0x3C8D5A, {"street"}, 0, false}) {}
};

}  // namespace game::screens
