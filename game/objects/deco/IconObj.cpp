/*
 * Stacks two images, the frame selectBg0000 below and the given picture above, and marks the icon
 * as chosen by showing or hiding the lower one, which takes no touches.
 */
#include "game/objects/deco/IconObj.h"

#include "game/Assets.h"

namespace game::objects::deco {

IconObj::IconObj(const engine::render::Frame& picture) {
    _bg = addChild(
        std::make_shared<engine::display::Image>(Assets::getAtlasDeco()->getFrame("selectBg0000")));
    _bg->setVisible(false);
    _bg->setTouchable(false);
    _picture = addChild(std::make_shared<engine::display::Image>(picture));
    _picture->setPosition((_bg->width() - _picture->width()) / 2,
                          (_bg->height() - _picture->height()) / 2);
}

void IconObj::setRec(bool on) {
    _bg->setVisible(on);
}

}  // namespace game::objects::deco
