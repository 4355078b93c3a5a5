#pragma once

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The kitchen ranking. Stand-in: it opens and closes; its content comes later.
class PopHouseRank : public StandInPopup {
  public:
    PopHouseRank() : StandInPopup("PopHouseRank", true) {}
};

}  // namespace game::ui
