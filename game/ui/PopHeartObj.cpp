/*
 * Draws the heart as a whole back picture with a front picture inside a clipped window, so that
 * only the window's height has to change to show progress. The object stays hidden until init()
 * has read the level and experience from DataMgr.
 */
#include "game/ui/PopHeartObj.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/manager/DataMgr.h"

namespace game::ui {

using manager::DataMgr;
using objects::NumObj;

PopHeartObj::PopHeartObj() {
    auto atlas = Assets::getAtlas();
    auto back = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("heartBg0001")));
    _window = addChild(std::make_shared<engine::display::Sprite>());
    _front =
        _window->addChild(std::make_shared<engine::display::Image>(atlas->getFrame("heartBg0000")));
    _num = addChild(std::make_shared<NumObj>(2, NumObj::PWB, false, NumObj::CENTER));
    _num->setPosition(back->imageWidth() / 2 - _num->step(), 18);
    _num->setTouchable(false);
    setPivot(back->imageWidth() / 2, back->imageHeight() / 2);
    setTouchable(false);
    setVisible(false);
}

float PopHeartObj::fillTop() const {
    return _window->clipRect() ? _window->clipRect()->y : 0;
}

void PopHeartObj::init() {
    auto& data = DataMgr::getInstance();
    // Levels count from 0 inside and from 1 on screen.
    _num->setNum(data.getLevel() + 1);
    const double per =
        data.getLevel() >= DataMgr::MAX_LEVEL ? 1.0 : std::clamp(data.getExpPer(), 0.0, 1.0);
    const float w = _front->imageWidth(), h = _front->imageHeight();
    // With per at 0.25 and a height of 100, top is 75 and the lowest 25 units stay visible.
    const float top = static_cast<float>((1 - per) * h);
    _window->setClipRect(engine::Rect{0, top, w, h - top});
    setVisible(true);
}

}  // namespace game::ui
