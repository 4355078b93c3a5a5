#pragma once

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The level popup. Stand-in: it opens and closes; its content comes later.
class PopHeart : public StandInPopup {
  public:
    PopHeart() : StandInPopup("PopHeart", true) {}
};

}  // namespace game::ui
