#pragma once

#include "game/screens/StandInScreen.h"

namespace game::screens {

// The shop interior. Stand-in until the screen itself lands.
class InGame : public StandInScreen {
  public:
    explicit InGame(Game& game) : StandInScreen(game, {"InGame", 0x8D5A3C, {}, -1, true}) {}
};

}  // namespace game::screens
