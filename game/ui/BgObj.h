#pragma once

#include "engine/display/Sprite.h"

namespace game::ui {

// The shared room background behind the shop interior, cooking, dress-up and friend
// screens. Stand-in: an empty layer until the room lands.
class BgObj : public engine::display::Sprite {
  public:
    BgObj() { setName("bgObj"); }
};

}  // namespace game::ui
