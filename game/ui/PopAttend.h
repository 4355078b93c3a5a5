#pragma once

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The attendance card. Stand-in: it opens and closes; its content comes later.
class PopAttend : public StandInPopup {
  public:
    PopAttend() : StandInPopup("PopAttend", false) {}
};

}  // namespace game::ui
