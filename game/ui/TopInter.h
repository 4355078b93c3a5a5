#pragma once

#include "engine/display/Sprite.h"

namespace game::ui {

// The top bar. Stand-in: drawGame builds it hidden once; init shows it and it stays.
class TopInter : public engine::display::Sprite {
  public:
    TopInter();
    void drawGame();
    void init();
    bool drawn() const { return _drawn; }

  private:
    bool _drawn = false;
};

}  // namespace game::ui
