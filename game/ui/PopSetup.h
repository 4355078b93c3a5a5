#pragma once

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The settings popup. Stand-in: it opens and closes; its content comes later.
class PopSetup : public StandInPopup {
  public:
    PopSetup() : StandInPopup("PopSetup", false) {}
};

}  // namespace game::ui
