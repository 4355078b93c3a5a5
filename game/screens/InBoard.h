#pragma once

#include "game/screens/StandInScreen.h"

namespace game::screens {

// The contest board. Stand-in until the screen itself lands.
class InBoard : public StandInScreen {
  public:
    explicit InBoard(Game& game)
        : StandInScreen(game, {"InBoard", 0x2F6F9F, {"board"}, -1, false}) {}
};

}  // namespace game::screens
