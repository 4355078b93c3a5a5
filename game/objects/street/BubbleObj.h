#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::objects::street {

// The bubble over a shop building: the gold coin of waiting sales, or a dish ready for
// automatic cooking.
class BubbleObj : public engine::display::Sprite {
  public:
    BubbleObj();
    // Shop -1: the gold coin; otherwise the dish of that shop and menu.
    void setImg(int shop = 0, int menu = 0);
    const std::string& iconFrame() const { return _iconFrame; }
    engine::display::Image& background() { return *bg; }

  private:
    std::shared_ptr<engine::display::Image> bg, icon;
    std::string _iconFrame;
};

}  // namespace game::objects::street
