#include "game/ui/TopInter.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "game/manager/HeartMgr.h"

namespace game::ui {

TopInter::TopInter() {
    setName("topInter");
    setVisible(false);
}

void TopInter::drawGame() {
    if (_drawn) return;
    _drawn = true;
    manager::HeartMgr::getInstance().init(&_heartBtn);
    auto bar = addChild(std::make_shared<engine::display::Quad>(480, 56, 0x5A3A20));
    bar->setAlpha(0.85f);
    auto label = addChild(std::make_shared<engine::display::TextField>(
        480, 56, "TopInter", "Verdana", 16, 0xFFFFFF, true));
    label->setTouchable(false);
}

void TopInter::init() {
    drawGame();
    setVisible(true);
}

}  // namespace game::ui
