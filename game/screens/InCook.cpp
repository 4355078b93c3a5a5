#include "game/screens/InCook.h"

#include <string>
#include <vector>

#include "engine/render/PicturePreload.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/cook/CookObj.h"
#include "game/manager/AniMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/ui/BgObj.h"

namespace game::screens {

using manager::AniMgr;

InCook::InCook(Game& game) : GameScreen(game) {
    setName("InCook");
}

namespace {
// The part of the screen the opaque table leaves to the room and the heroine behind it.
const engine::Rect ABOVE_TABLE{0, 0, 480, cook::CookObj::TABLE_Y};

// The pictures the dish's steps and its reward load later, decoded on a worker from now on, so
// those frames only upload them. The table and the cooking buttons are loaded at once.
void preloadDish(int shop) {
    std::vector<std::string> embeds;
    const std::pair<std::string, std::string> atlases[] = {
        {"Cook" + std::to_string(shop), "AtlasTextureCookXml" + std::to_string(shop)},
        {"ToolR", "AtlasTextureToolRXml"},
        {"ToolS", "AtlasTextureToolSXml"},
        {"Cut", "AtlasTextureCutXml"},
        {"Popup", "AtlasTexturePopupXml"}};
    for (const auto& [name, embed] : atlases)
        if (!Assets::isResident(name)) embeds.push_back(embed);
    if (!embeds.empty()) Assets::preloadAtlases(embeds);
}
}  // namespace

void InCook::initialize(int) {
    _initialized = true;
    preloadDish(manager::ShopMgr::getInstance().nowShopId);
    if (auto* bg = _game.getBgObj()) {
        bg->initBg();
        bg->setClipRect(ABOVE_TABLE);
    }
    auto& ani = AniMgr::getInstance();
    ani.initData(AniMgr::COOK);
    // The room dressed her for the shop and put her on the animation clock; she leaves it to
    // stand large in front of the kitchen. The cooking controller starts her cooking scene.
    _char = ani.getCharAni();
    // A room without her record leaves her hidden and off the clock.
    if (!_char->visible()) _char->init(objects::ani::CharAni::SCENE_SHOP);
    _char->removeFromParent();
    _char->setPosition(240, 390);
    _char->setScale(1.2f);
    // Cut to what the table leaves of her, in her own units.
    _char->setClipRect(engine::Rect{-240 / 1.2f, -390 / 1.2f, ABOVE_TABLE.width / 1.2f,
                                    ABOVE_TABLE.height / 1.2f});
    addChild(_char);
    _cookObj = addChild(std::make_shared<cook::CookObj>(&_game));
    _cookObj->initialize();
    setVisible(true);
}

void InCook::disposeTemporarily() {
    setVisible(false);
    _initialized = false;
    if (_cookObj) _cookObj->disposeTemporarily();
    _cookObj.reset();
    // The heroine is shared: detached and taken off the clock, never freed.
    if (_char) {
        _char->destroy();
        _char->removeFromParent();
        _char->setScale(1);
        _char->setClipRect(std::nullopt);
    }
    _char.reset();
    // The room stays for the shop interior, which puts her back in it.
    if (auto* bg = _game.getBgObj()) {
        bg->leave();
        bg->setClipRect(std::nullopt);
    }
    removeChildren(0, -1, true);
    cancelOwned();
    // Pictures decoded ahead and not asked for (a dish left early) are not kept.
    if (engine::render::PicturePreload::pending()) engine::render::PicturePreload::cancel();
    AniMgr::getInstance().removeData(AniMgr::COOK);
    Assets::removeTextureAtlas("cook");
    Assets::removeTextureAtlas("cut");
}

}  // namespace game::screens
