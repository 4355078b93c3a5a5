/*
 * Builds the price list when it is opened and takes it down completely when it is closed, so
 * nothing is kept between two openings. init() makes the backdrop, the close button and a
 * scrolling column of rows; destroy() undoes this in turn. The scroll sprite's pointer doubles as
 * the open flag, which makes a second init() or destroy() in a row do nothing.
 */
#include "game/objects/street/MenuInfo.h"

#include "game/Assets.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/street/RecipeObj.h"

namespace game::objects::street {

using manager::SoundMgr;

void MenuInfo::init(int shopId) {
    if (isOpen()) return;
    SoundMgr::getInstance().playSound(manager::SOUND_POP_OPEN);
    _shopId = shopId;
    auto atlas = Assets::getStreet();
    // Reaches 480 to each side and 800 up and down from this sprite's origin, and stays touchable,
    // unlike the picture above it.
    backBox = addChild(std::make_shared<engine::display::Quad>(960, 1600, 0x000000));
    backBox->setPosition(-480, -800);
    backBox->setAlpha(0.7f);
    bg = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popMenuBg0000")));
    bg->alignPivotCenter();
    bg->setPosition(240, 400);
    bg->setTouchable(false);
    xBtn = addChild(std::make_shared<engine::display::Button>(atlas->getFrame("popXBtn0000")));
    xBtn->setPosition(320, 230);
    std::vector<engine::display::DisplayObjectPtr> items;
    const int n = manager::ShopMgr::getInstance().getMenuNumByShop(shopId);
    for (int m = 0; m < n; ++m) {
        auto row = std::make_shared<MenuObj>(shopId, m, RecipeObj::dishFrame(shopId, m));
        // Each row is shared between this list, which rows() exposes, and the scroll sprite, so
        // destroy() has to release both.
        vMenu.push_back(row);
        items.push_back(row);
    }
    scSp = addChild(std::make_shared<util::ScrollSprite>());
    scSp->setPosition(155, 300);
    scSp->initData(std::move(items), engine::Rect{0, 0, 300, 220}, util::ScrollSprite::COL, 60);
    scSp->init();
    xBtn->addEventListener(
        engine::core::Event::TRIGGERED,
        [this](engine::core::Event&) {
            destroy();
            SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
        },
        this);
}

void MenuInfo::destroy() {
    if (!isOpen()) return;
    SoundMgr::getInstance().playSound(manager::SOUND_POP_CLOSE);
    // The listener captures this object, so it goes before the button is released.
    xBtn->removeEventListenersOf(this);
    scSp->destroy();
    scSp->disposeData();
    vMenu.clear();
    removeChildren(0, -1, true);
    // From here on isOpen() is false and init() may build again.
    scSp.reset();
    xBtn.reset();
    bg.reset();
    backBox.reset();
}

}  // namespace game::objects::street
