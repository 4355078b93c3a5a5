#include "game/screens/InCook.h"

#include "engine/anim/WorldClock.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/cook/CookObj.h"
#include "game/manager/AniMgr.h"
#include "game/ui/BgObj.h"

namespace game::screens {

using manager::AniMgr;

InCook::InCook(Game& game) : GameScreen(game) {
    setName("InCook");
}

void InCook::initialize(int) {
    _initialized = true;
    if (auto* bg = _game.getBgObj()) bg->initBg();
    auto& ani = AniMgr::getInstance();
    ani.initData(AniMgr::COOK);
    if (auto heroine = ani.getChar()) {
        _char = heroine->display();
        _char->removeFromParent();
        _char->setPosition(240, 390);
        _char->setScale(1.2f);
        _char->setVisible(true);
        _char->setTouchable(false);
        addChild(_char);
        engine::anim::WorldClock::shared().add(heroine);
    }
    _cookObj = addChild(std::make_shared<cook::CookObj>(&_game));
    _cookObj->initialize();
    setVisible(true);
}

void InCook::disposeTemporarily() {
    setVisible(false);
    _initialized = false;
    if (auto* bg = _game.getBgObj()) bg->destroy();
    if (_cookObj) _cookObj->disposeTemporarily();
    _cookObj.reset();
    // The heroine is shared: detached, never freed.
    if (_char) {
        _char->removeFromParent();
        _char->setVisible(false);
        _char->setScale(1);
        if (auto heroine = AniMgr::getInstance().getChar())
            engine::anim::WorldClock::shared().remove(heroine.get());
    }
    _char.reset();
    removeChildren(0, -1, true);
    cancelOwned();
    AniMgr::getInstance().removeData(AniMgr::COOK);
    Assets::removeTextureAtlas("cook");
    Assets::removeTextureAtlas("cut");
}

}  // namespace game::screens
