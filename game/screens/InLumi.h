#pragma once

#include "game/screens/StandInScreen.h"

namespace game::screens {

// The dress-up screen. Stand-in until the screen itself lands.
class InLumi : public StandInScreen {
  public:
    explicit InLumi(Game& game) : StandInScreen(game, {"InLumi", 0xC0608A, {"lumi"}, -1, true}) {}
};

}  // namespace game::screens
