#pragma once

#include "game/screens/StandInScreen.h"

namespace game::screens {

// The dish decoration. Stand-in until the screen itself lands.
class InDeco : public StandInScreen {
  public:
    explicit InDeco(Game& game) : StandInScreen(game, {"InDeco", 0x6A4C9C, {"deco"}, -1, false}) {}
};

}  // namespace game::screens
