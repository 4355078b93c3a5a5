#pragma once

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The random two-photo vote. Stand-in: it opens and closes; its content comes later.
class PopRandVote : public StandInPopup {
  public:
    PopRandVote() : StandInPopup("PopRandVote", true) {}
};

}  // namespace game::ui
