#pragma once

#include "game/screens/StandInScreen.h"

namespace game::screens {

// The town street. Stand-in until the screen itself lands; like the street, it shows the top
// bar on every entry.
class InStreet : public StandInScreen {
  public:
    explicit InStreet(Game& game)
        : StandInScreen(game, {"InStreet", 0x3C8D5A, {"street"}, 0, false}) {}
    void initialize(int shopId = -1) override;
};

}  // namespace game::screens
