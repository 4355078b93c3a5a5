/*
 * Builds the bar across the top once and shows it on init; until then it stays hidden. A touch on
 * the ruby box plays the click sound and opens the shop popup on its ruby tab.
 */
#include "game/ui/TopInter.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopShop.h"

namespace game::ui {

TopInter::TopInter() {
    setName("topInter");
    setVisible(false);
}

void TopInter::drawGame() {
    // init comes through here on every call, so the flag keeps the children from being added
    // twice.
    if (_drawn) return;
    _drawn = true;
    manager::HeartMgr::getInstance().init(&_heartBtn);
    auto bar = addChild(std::make_shared<engine::display::Quad>(480, 56, 0x5A3A20));
    bar->setAlpha(0.85f);
    auto label = addChild(std::make_shared<engine::display::TextField>(
        480, 56, "TopInter", "Verdana", 16, 0xFFFFFF, true));
    label->setTouchable(false);
    // Stand-in ruby box: a touch opens the purchase popup on its ruby tab.
    auto ruby = addChild(std::make_shared<engine::display::Quad>(150, 36, 0xC0392B));
    ruby->setName("rubyBox");
    ruby->setPosition(252, 12);
    ruby->setAlpha(0.6f);
    // The box is captured as a raw pointer: the box holds this listener, and a shared pointer
    // inside it would keep the box alive forever.
    ruby->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [box = ruby.get()](engine::core::Event& e) {
            auto* te = dynamic_cast<engine::display::TouchEvent*>(&e);
            // Only the start of a touch counts, so moves and the release do not open the popup
            // again.
            if (!te || !te->getTouch(box, engine::display::TouchPhase::Began)) return;
            manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
            PopMsg::showCustomPopup("shop", PopShop::SHOP_RUBY);
        },
        this);
}

void TopInter::init() {
    drawGame();
    setVisible(true);
}

}  // namespace game::ui
