#pragma once

#include "engine/display/Sprite.h"
#include "game/objects/HeartBtn.h"

namespace game::ui {

// The top bar. Stand-in: drawGame builds it hidden once; init shows it and it stays.
class TopInter : public engine::display::Sprite {
  public:
    TopInter();
    void drawGame();
    void init();
    bool drawn() const { return _drawn; }
    objects::HeartBtn& heartBtn() { return _heartBtn; }

  private:
    bool _drawn = false;
    // Rewards go to it from the first touch on the title on.
    objects::HeartBtn _heartBtn;
};

}  // namespace game::ui
