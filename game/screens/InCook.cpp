#include "game/screens/InCook.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "engine/render/PicturePreload.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/cook/CookObj.h"
#include "game/manager/AniMgr.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/ui/BgObj.h"

namespace game::screens {

using engine::core::Juggler;
using manager::AniMgr;

InCook::InCook(Game& game) : GameScreen(game) {
    setName("InCook");
}

namespace {
// The part of the screen the opaque table leaves to the room and the heroine behind it.
const engine::Rect ABOVE_TABLE{0, 0, 480, cook::CookObj::TABLE_Y};
constexpr double STILL_ROOM_AFTER = 1.0;  // seconds after entering
}  // namespace

InCook::~InCook() {
    if (_batch) engine::render::PicturePreload::cancel(_batch);
}

void InCook::dispose() {
    // While the popups, built after the screens, are still whole.
    releasePopupsNow();
    freeLeavingNow();
    dropPrepared();
    if (_batch) engine::render::PicturePreload::cancel(std::exchange(_batch, 0));
    GameScreen::dispose();
}

void InCook::prepare() {
    if (_initialized || _ahead) return;
    freeLeavingNow();
    _ahead = std::make_unique<CookAhead>(manager::ShopMgr::getInstance().nowShopId);
    // One part a frame from the next one on.
    _aheadCall = engine::display::repeatCall(
        Juggler::main(), *this, engine::core::FRAME_TIME,
        [this] {
            if (_ahead && _ahead->step()) stopAhead();
        },
        0);
}

void InCook::stopAhead() {
    if (_aheadCall) Juggler::main().remove(_aheadCall);
    _aheadCall = 0;
}

void InCook::dropPrepared() {
    stopAhead();
    _ahead.reset();
}

void InCook::initialize(int) {
    _initialized = true;
    freeLeavingNow();
    // Still held from the last dish: they stay held for this one.
    if (_releaseCall) Juggler::main().remove(std::exchange(_releaseCall, 0));
    const int shop = manager::ShopMgr::getInstance().nowShopId;
    // What the cover's frames made is taken, the rest made now. The pictures the dish's steps
    // and its reward load later go on decoding on a worker, so those frames only upload them.
    stopAhead();
    uint64_t kept = _ahead ? _ahead->keep() : 0;
    if (kept && _ahead->shopId() != shop) {
        // Another dish's pictures.
        engine::render::PicturePreload::cancel(kept);
        kept = 0;
    }
    _ahead.reset();
    _batch = kept ? kept : Assets::preloadAhead(CookAhead::dishAtlases(shop));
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
    // She has left the room: nothing in it moves while cooking, so it becomes one picture. Made
    // once the frames that set cooking up are past, after a frame is sent (a first render target
    // costs the driver milliseconds).
    engine::display::delayedCall(engine::core::Juggler::afterDraw(), *this, STILL_ROOM_AFTER,
                                 [this] {
                                     if (auto* bg = _game.getBgObj()) bg->showStill(ABOVE_TABLE);
                                 });
    manager::QuestMgr::getInstance().holdPopups();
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
    if (_batch) engine::render::PicturePreload::cancel(_batch);
    _batch = 0;
    dropPrepared();
    // Out of the cache now, freed over the shop interior's first frames: freeing their textures
    // at once cost the frame that shows the interior milliseconds. The cooking animations' data
    // goes with the last of them.
    for (auto& atlas : Assets::takeTextureAtlases("cook")) _leaving.push_back(std::move(atlas));
    _cookDataLeaving = true;
    if (_leaving.empty()) freeLeavingNow();
    Assets::releaseUnusedPictures();
    freeLeavingLater();
    // Over the shop interior the player is taken back to, once its own frame and those freeing
    // the dish's atlases are past, still under the cover: a quest popup's opening and first
    // drawing cost a frame a millisecond, as much as the interior's or an atlas freed.
    _freedThisFrame = false;
    _releaseCall = engine::display::repeatCall(
        Juggler::main(), *this, engine::core::FRAME_TIME,
        [this] {
            if (_leavingCall || std::exchange(_freedThisFrame, false)) return;
            Juggler::main().remove(std::exchange(_releaseCall, 0));
            manager::QuestMgr::getInstance().releasePopups();
        },
        0);
}

void InCook::releasePopupsNow() {
    if (!_releaseCall) return;
    Juggler::main().remove(std::exchange(_releaseCall, 0));
    manager::QuestMgr::getInstance().releasePopups();
}

void InCook::freeLeavingLater() {
    if (_leaving.empty() || _leavingCall) return;
    // From the next frame on, one atlas a frame.
    _leavingCall = engine::display::repeatCall(
        Juggler::main(), *this, engine::core::FRAME_TIME,
        [this] {
            if (!_leaving.empty()) _leaving.pop_back();
            _freedThisFrame = true;
            if (_leaving.empty()) freeLeavingNow();
        },
        0);
}

void InCook::freeLeavingNow() {
    if (_leavingCall) Juggler::main().remove(std::exchange(_leavingCall, 0));
    if (std::exchange(_cookDataLeaving, false)) AniMgr::getInstance().removeData(AniMgr::COOK);
    if (_leaving.empty()) return;
    _leaving.clear();
    Assets::releaseUnusedPictures();
}

}  // namespace game::screens
