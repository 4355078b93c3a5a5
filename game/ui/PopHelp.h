#pragma once

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The help popup. Stand-in: it opens and closes; its content comes later.
class PopHelp : public StandInPopup {
  public:
    PopHelp() : StandInPopup("PopHelp", false) {}
};

}  // namespace game::ui
