#include "game/screens/InGame.h"

#include <cmath>

#include "engine/anim/ArmatureDisplay.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AniMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/ui/BgObj.h"

namespace game::screens {

using engine::display::Button;

InGame::InGame(Game& game) : GameScreen(game) {
    setName("InGame");
}

void InGame::initialize(int) {
    _initialized = true;
    auto atlas = Assets::getAtlas();
    auto button = [&](const std::string& frame, float x, float y) {
        auto b = addChild(std::make_shared<Button>(atlas->getFrame(frame)));
        b->setPosition(x, y);
        return b;
    };
    cookBtn = button(Assets::langFrame("cookBtn"), 40, 660);
    decoBtn = button(Assets::langFrame("decoBtn"), 140, 665);
    boardBtn = button(Assets::langFrame("boardBtn"), 240, 660);
    lumiBtn = button(Assets::langFrame("lumiBtn"), 340, 665);
    backBtn = button("backBtn0000", 5, 90);
    questBtn = button(Assets::langFrame("questBtn"), 5, 170);
    exitBtn = button(Assets::langFrame("exitBtn"), 400, 90);
    _plate = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("shopNameBg0000")));
    _plate->setPosition(PLATE_X, PLATE_Y);
    _plate->setTouchable(false);
    bool ja = manager::LangSetting::get() == manager::Lang::JA;
    _name = addChild(std::make_shared<engine::display::TextField>(
        110, 40, "", ja ? "device" : "Verdana", 20, 0xFFFFFF, ja));
    _name->setAutoScale(true);
    _name->setPosition(PLATE_X + NAME_DX, PLATE_Y + NAME_DY);
    _name->setTouchable(false);
    // The room (walls, floor, decorations and the heroine in her shop pose) is the shared
    // background's, filled for this shop.
    if (auto* room = _game.getBgObj()) room->initBg();
    placeNamePlate();
    _name->setText(
        manager::ShopMgr::getInstance().getShopName(manager::ShopMgr::getInstance().nowShopId));
    const std::pair<Button*, const char*> ids[] = {
        {cookBtn.get(), "cook"}, {decoBtn.get(), "deco"}, {boardBtn.get(), "board"},
        {lumiBtn.get(), "lumi"}, {backBtn.get(), "back"}, {questBtn.get(), "quest"},
        {exitBtn.get(), "exit"}};
    for (auto [b, id] : ids) {
        std::string key = id;
        b->addEventListener(
            engine::core::Event::TRIGGERED, [this, key](engine::core::Event&) { onButton(key); },
            this);
    }
    setVisible(true);
}

void InGame::placeNamePlate() {
    auto her = manager::AniMgr::getInstance().getCharAni();
    if (!her || !her->zone(0) || !her->stage()) return;
    const engine::Rect face = her->zone(0)->getBounds(this);
    const float w = _plate->width(), h = _plate->height();
    auto covered = [&](float x, float y) {
        const engine::Rect r = engine::Rect{x, y, w, h}.intersection(face);
        return r.width * r.height;
    };
    // She stands where the player put her: the plate keeps its place unless it would hide her
    // face, and then moves the least it must, up to the top bar or along the row towards the
    // exit button, or where it hides the least of her.
    float bestX = PLATE_X, bestY = PLATE_Y, bestCover = covered(PLATE_X, PLATE_Y), bestMove = 0;
    for (float x = PLATE_X; x <= PLATE_MAX_X; x += 5)
        for (float y = PLATE_MIN_Y; y <= PLATE_Y; y += 2) {
            const float cover = covered(x, y);
            const float move = std::hypot(x - PLATE_X, y - PLATE_Y);
            if (cover < bestCover || (cover == bestCover && move < bestMove)) {
                bestX = x;
                bestY = y;
                bestCover = cover;
                bestMove = move;
            }
        }
    _plate->setPosition(bestX, bestY);
    _name->setPosition(bestX + NAME_DX, bestY + NAME_DY);
}

Button& InGame::button(const std::string& id) const {
    if (id == "cook") return *cookBtn;
    if (id == "deco") return *decoBtn;
    if (id == "board") return *boardBtn;
    if (id == "lumi") return *lumiBtn;
    if (id == "back") return *backBtn;
    if (id == "quest") return *questBtn;
    return *exitBtn;
}

void InGame::go(const std::string& id, bool withShop) {
    events::NavigationEvent::Params p{.id = id, .ani = true};
    if (withShop) p.shopId = manager::ShopMgr::getInstance().nowShopId;
    events::NavigationEvent ev(p);
    dispatchEvent(ev);
    manager::SoundMgr::getInstance().playSound(manager::SOUND_MAIN_BTN_CLICK);
}

void InGame::onButton(const std::string& id) {
    if (id == "cook")
        go("gameToCook");
    else if (id == "deco")
        photograph();
    else if (id == "board")
        go("gameToBoard");
    else if (id == "lumi")
        go("gameToLumi");
    else if (id == "back")
        go("gameToStreet", true);
    else if (id == "exit")
        go("gameToStreet");
    else if (id == "quest")
        _game.showCustomPopup("quest");
}

void InGame::photograph() {
    // Her thumbnail goes into the dish photo: she is taken at full size, out of the room.
    if (auto heroine = manager::AniMgr::getInstance().getCharAni()) {
        engine::Point at{heroine->x(), heroine->y()};
        if (heroine->parent()) at = globalToLocal(heroine->parent()->localToGlobal(at));
        heroine->setVisible(true);
        heroine->setScale(1);
        addChild(heroine);
        heroine->setPosition(at.x, at.y);
        _heroine = heroine;
        heroine->makeCapture();
        heroine->setVisible(false);
    }
    go("gameToDeco");
}

void InGame::disposeTemporarily() {
    setVisible(false);
    _initialized = false;
    for (auto* b : {cookBtn.get(), decoBtn.get(), boardBtn.get(), lumiBtn.get(), backBtn.get(),
                    questBtn.get(), exitBtn.get()})
        if (b) b->removeEventListenersOf(this);
    // The room is left for the next screen: the cooking screen shows it as it stands. Emptied
    // (by leave itself when she was taken out for the photograph), it hides the heroine and
    // takes her from whichever parent holds her.
    if (auto* room = _game.getBgObj()) room->leave();
    // The shared heroine moves on to the next screen: detach her, never free her.
    if (_heroine) {
        if (_heroine->parent() == this) removeChild(_heroine.get());
        _heroine.reset();
    }
    removeChildren(0, -1, true);
    cookBtn = decoBtn = boardBtn = lumiBtn = backBtn = questBtn = exitBtn = nullptr;
    _plate.reset();
    _name.reset();
}

}  // namespace game::screens
