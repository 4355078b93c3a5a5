/*
 * Runs the dress-up screen by joining the shared room, the shared heroine and an item board that
 * is given pointers to both. Going back ends any try-on, captures the heroine at full size, sends
 * the picture with the shop's outfit and room data to the server, and then asks for the change of
 * screen. The room's editing events are switched on in initialize and off again in
 * disposeTemporarily, since the room itself lives on.
 */
#include "game/screens/InLumi.h"

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/lumi/DecoBoard.h"
#include "game/ui/BgObj.h"

namespace game::screens {

namespace display = engine::display;
using manager::DecoMgr;

InLumi::InLumi(Game& game) : GameScreen(game) {
    setName("InLumi");
}

void InLumi::initialize(int) {
    _initialized = true;
    // goBack sets this flag and leaves it set, so a new visit has to clear it.
    _leaving = false;
    setVisible(false);
    auto* room = _game.getBgObj();
    auto heroine = manager::AniMgr::getInstance().getCharAni();
    _board =
        addChild(std::make_shared<objects::lumi::DecoBoard>(&_game, this, room, heroine.get()));
    _board->setY(objects::lumi::DecoBoard::SHOWN_Y);
    _back = addChild(std::make_shared<display::Image>(Assets::getAtlas()->getFrame("backBtn0000")));
    _back->setPosition(BACK_X, BACK_Y);
    if (room) {
        room->initBg();
        room->initEvent();
    }
    _board->init();
    _back->addEventListener(
        display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            // Only the start of a touch on the picture counts, so moving or lifting the finger
            // does not trigger it.
            auto* te = dynamic_cast<display::TouchEvent*>(&e);
            if (te && te->getTouch(_back.get(), display::TouchPhase::Began)) goBack();
        },
        this);
    setVisible(true);
}

void InLumi::goBack() {
    // A second tap during the change of screen would otherwise save and navigate twice.
    if (_leaving || !_board) return;
    _leaving = true;
    auto heroine = manager::AniMgr::getInstance().getCharAni();
    // The thumbnail is taken at scale 1, whatever size she has in the room.
    heroine->setScale(1);
    // The try-on ends first, so the picture shows what cdata says she wears.
    _board->unselectedItem();
    _board->setVisible(false);
    heroine->makeCapture();
    _board->setVisible(true);
    // Outside the CHAR tab she goes back to her room size; on that tab she stays at 1.
    if (_board->getNowTab() != DecoMgr::CHAR) heroine->setScale(ui::BgObj::CHAR_SCALE);
    auto& deco = DecoMgr::getInstance();
    const int shop = manager::ShopMgr::getInstance().nowShopId;
    // Without a thumbnail an empty byte list is sent, and the outfit and room are still saved. The
    // navigation does not wait for the answer.
    net::ConnectMgr::getInstance().saveDecoData(
        heroine->getCharThumbPng().value_or(std::vector<uint8_t>{}), deco.getCharObj(shop).dump(),
        deco.getDecoObj(shop).dump());
    events::NavigationEvent ev({.id = "lumiToGame", .ani = true});
    dispatchEvent(ev);
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}

void InLumi::visibleBackBtn(bool show) {
    if (!_back) return;
    // Slides the button between x = 5 and x = -80 in a tenth of a second; it stays a child of the
    // screen either way.
    display::tween(engine::core::Juggler::main(), *_back, 0.1)
        .to(display::props::x(*_back), show ? BACK_X : BACK_HIDDEN_X);
}

void InLumi::disposeTemporarily() {
    if (_back) _back->removeEventListeners(display::TouchEvent::TOUCH, this);
    // The board goes before the room, because it was built with a plain pointer to it.
    if (_board) _board->destroy();
    if (auto* room = _game.getBgObj()) {
        room->destroyEvent();
        room->destroy();
    }
    removeChildren(0, -1, true);
    _board.reset();
    _back.reset();
    cancelOwned();
    Assets::removeTextureAtlas("lumi");
    setVisible(false);
    _initialized = false;
}

}  // namespace game::screens
