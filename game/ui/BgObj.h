#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace game::ui {

// The shared room background behind the shop interior, cooking, dress-up and friend
// screens. Stand-in until the room lands: initBg shows a plain wall and floor, destroy
// empties it again.
class BgObj : public engine::display::Sprite {
  public:
    BgObj() { setName("bgObj"); }
    void initBg() {
        removeChildren(0, -1, true);
        addChild(std::make_shared<engine::display::Quad>(480, 520, 0xF3E3C8))->setTouchable(false);
        auto floor = addChild(std::make_shared<engine::display::Quad>(480, 280, 0xC9A27A));
        floor->setY(520);
        floor->setTouchable(false);
        setVisible(true);
    }
    void destroy() { removeChildren(0, -1, true); }
};

}  // namespace game::ui
