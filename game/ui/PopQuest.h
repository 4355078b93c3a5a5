#pragma once

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The quest popup. Stand-in: it opens and closes; its content comes later.
class PopQuest : public StandInPopup {
  public:
    PopQuest() : StandInPopup("PopQuest", false) {}
};

}  // namespace game::ui
