#pragma once

#include <memory>
#include <string>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/objects/NumObj.h"

namespace game::ui {

class PopShop;

// One row of the purchase popup: the pack's picture, amount, description, bonus line and the
// buy button with its price.
class PopShopObj : public engine::display::Sprite {
  public:
    explicit PopShopObj(PopShop& popShop);
    void init(int tab, int row);

    // The texts a row shows for a pack (A the amount, B the bonus), in the current language.
    static std::string description(int tab, int amount, int bonus);
    static std::string bonusLine(int tab, int amount, int bonus);

    int tab() const { return _tab; }
    int row() const { return _row; }
    objects::NumObj& price() { return *_price; }
    objects::NumObj& amount() { return *_amount; }
    const std::string& descriptionText() const { return _desc->text(); }
    const std::string& bonusText() const { return _bonus->text(); }
    engine::display::Button& buyBtn() { return *_buy; }

  private:
    PopShop& _shop;
    int _tab = 0, _row = 0;
    bool _attached = false;
    std::shared_ptr<engine::display::Image> _pic;
    std::shared_ptr<engine::display::Button> _buy;
    std::shared_ptr<engine::display::MovieClip> _mark, _amountLabel;
    std::shared_ptr<objects::NumObj> _price, _amount;
    std::shared_ptr<engine::display::TextField> _desc, _bonus;
};

}  // namespace game::ui
