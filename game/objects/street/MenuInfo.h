/*
 * Declares a list that exists only between init() and destroy(): its child pointers are empty
 * while it is closed, so one of them can tell whether it is open.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/objects/street/MenuObj.h"
#include "game/util/ScrollSprite.h"

namespace game::objects::street {

// The shop's price list over the panel: one row per menu with its price at opening.
class MenuInfo : public engine::display::Sprite {
  public:
    MenuInfo() = default;
    void init(int shopId);
    void destroy();
    bool isOpen() const { return static_cast<bool>(scSp); }
    // The reference stays valid while this object lives, but destroy() empties the vector behind
    // it.
    const std::vector<std::shared_ptr<MenuObj>>& rows() const { return vMenu; }
    // Null while the list is closed.
    engine::display::Button* closeButton() const { return xBtn.get(); }

  private:
    int _shopId = 0;
    std::shared_ptr<engine::display::Quad> backBox;
    std::shared_ptr<engine::display::Image> bg;
    std::shared_ptr<engine::display::Button> xBtn;
    // Doubles as the open flag, so it must be set in init() and reset in destroy().
    std::shared_ptr<util::ScrollSprite> scSp;
    std::vector<std::shared_ptr<MenuObj>> vMenu;
};

}  // namespace game::objects::street
