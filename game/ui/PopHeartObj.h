#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/objects/NumObj.h"

namespace game::ui {

// The heart of the level popup: the level number over a heart that fills from the bottom as
// the level's experience grows.
class PopHeartObj : public engine::display::Sprite {
  public:
    PopHeartObj();
    void init();
    objects::NumObj& levelNum() { return *_num; }
    // Top of the front picture's visible part (0: full).
    float fillTop() const;

  private:
    std::shared_ptr<engine::display::Sprite> _window;
    std::shared_ptr<engine::display::Image> _front;
    std::shared_ptr<objects::NumObj> _num;
};

}  // namespace game::ui
