#pragma once

#include "engine/display/Sprite.h"

namespace game {
class Game;
}

namespace game::screens {

// What every screen offers the root: built once, hidden until initialize, and freed (display
// objects, atlases, skeletal data) by disposeTemporarily; it may be initialized again.
class GameScreen : public engine::display::Sprite {
  public:
    explicit GameScreen(Game& game) : _game(game) { setVisible(false); }
    // shopId: only the street uses it (-1: no panel).
    virtual void initialize(int shopId = -1) = 0;
    virtual void disposeTemporarily() = 0;
    // A navigation here has begun behind the loading cover: work the screen can do ahead.
    virtual void prepare() {}
    // It will not be entered after all: whatever prepare made goes.
    virtual void dropPrepared() {}
    bool initialized() const { return _initialized; }

  protected:
    Game& _game;
    bool _initialized = false;
};

}  // namespace game::screens
