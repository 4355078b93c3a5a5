/*
 * Keeps one icon on a bubble and swaps its picture; the bubble starts hidden, and setImg() changes
 * the picture without showing it.
 */
#include "game/objects/street/BubbleObj.h"

#include "game/Assets.h"
#include "game/objects/street/RecipeObj.h"

namespace game::objects::street {

BubbleObj::BubbleObj() {
    auto atlas = Assets::getStreet();
    bg = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("bubbleBg0000")));
    _iconFrame = "goldObj0000";
    icon = addChild(std::make_shared<engine::display::Image>(atlas->getFrame(_iconFrame)));
    icon->setPosition(10, -2);
    icon->setTouchable(false);
    setVisible(false);
}

void BubbleObj::setImg(int shop, int menu) {
    // Shop 2, menu 1 gives "popRecipe_2_10000"; a call without arguments gives the dish of shop 0,
    // menu 0, not the coin.
    _iconFrame = shop == -1 ? std::string("goldObj0000") : RecipeObj::dishFrame(shop, menu);
    icon->setFrame(Assets::getStreet()->getFrame(_iconFrame));
    icon->readjustSize();
}

}  // namespace game::objects::street
