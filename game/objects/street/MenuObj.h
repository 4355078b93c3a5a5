#pragma once

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/ui/NumObj.h"

namespace game::objects::street {

// One row of the price list: dish picture, name and the sale price at opening.
class MenuObj : public engine::display::Sprite {
  public:
    MenuObj(int shopId, int menuId, std::string dishFrame);
    int price() const { return numObj->num(); }
    const engine::display::TextField& name() const { return *nameTxt; }

  private:
    int _shopId, _menuId;
    std::shared_ptr<engine::display::Quad> bg;
    std::shared_ptr<engine::display::Image> recipe, goldIcon;
    std::shared_ptr<ui::NumObj> numObj;
    std::shared_ptr<engine::display::TextField> nameTxt;
};

}  // namespace game::objects::street
