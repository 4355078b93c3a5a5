/*
 * Lays out one row of the price list in its constructor, reading name and price from ShopMgr a
 * single time. Nothing refreshes the row later; a new price shows when the list is built again.
 */
#include "game/objects/street/MenuObj.h"

#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/ShopMgr.h"

namespace game::objects::street {

MenuObj::MenuObj(int shopId, int menuId, std::string dishFrame) : _shopId(shopId), _menuId(menuId) {
    auto atlas = Assets::getStreet();
    auto& shops = manager::ShopMgr::getInstance();
    // Fully transparent: it gives the row an area of 180 by 58 whatever the size of the dish
    // picture.
    bg = addChild(std::make_shared<engine::display::Quad>(180, 58, 0x000000));
    bg->setAlpha(0);
    recipe = addChild(std::make_shared<engine::display::Image>(atlas->getFrame(dishFrame)));
    recipe->setTouchable(false);
    goldIcon = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("goldIcon0000")));
    goldIcon->alignPivotCenter();
    goldIcon->setPosition(78, 33);
    goldIcon->setTouchable(false);
    numObj = addChild(std::make_shared<ui::NumObj>(4, ui::NumObj::SYM, false, ui::NumObj::RIGNT));
    numObj->setPosition(90, 25);
    numObj->setNum(shops.getMenuPrice(shopId, menuId));
    // Japanese text uses the device font at size 11, other languages Verdana at 14.
    bool ja = manager::LangSetting::get() == manager::Lang::JA;
    nameTxt = addChild(std::make_shared<engine::display::TextField>(
        120, 20, shops.getMenuName(shopId, menuId), ja ? "device" : "Verdana", ja ? 11 : 14,
        0x000000, ja));
    nameTxt->setHAlign(engine::media::HAlign::Left);
    // A long name shrinks to fit the 120 by 20 box instead of being cut off.
    nameTxt->setAutoScale(true);
    nameTxt->setPosition(65, 0);
    nameTxt->setTouchable(false);
}

}  // namespace game::objects::street
