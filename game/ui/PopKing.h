#pragma once

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The cooking-king popup. Stand-in: it opens and closes; its content comes later.
class PopKing : public StandInPopup {
  public:
    PopKing() : StandInPopup("PopKing", true) {}
};

}  // namespace game::ui
