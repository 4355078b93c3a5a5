/*
 * Runs one dish slot, whose look is worked out afresh from ShopMgr on each update(). The
 * constructor makes every part and leaves the slot hidden; init() shows it and starts listening
 * for taps on the dish. update() picks locked, never made, idle or cooking, and while cooking
 * countdown() calls itself each second until the time is up, then hands back to update(). A tap
 * stores the chosen shop and menu in ShopMgr and sends a navigation event.
 */
#include "game/objects/street/RecipeObj.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/DataMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"

namespace game::objects::street {

using engine::core::Juggler;
using engine::display::Image;
using manager::ShopMgr;

// Shop 2, menu 1 gives "popRecipe_2_10000": the two ids, then the picture suffix "0000". Other
// classes of the street use it too, so the atlas names are built in one place.
std::string RecipeObj::dishFrame(int shop, int menu) {
    return "popRecipe_" + std::to_string(shop) + "_" + std::to_string(menu) + "0000";
}

RecipeObj::RecipeObj(int shopId, int menuId) : _shopId(shopId), _menuId(menuId) {
    auto atlas = Assets::getStreet();
    auto image = [&](engine::display::DisplayObjectContainer& parent, const std::string& frame,
                     float x, float y, bool touch) {
        auto img = parent.addChild(std::make_shared<Image>(atlas->getFrame(frame)));
        img->setPosition(x, y);
        img->setTouchable(touch);
        return img;
    };
    slotSp = addChild(std::make_shared<engine::display::Sprite>());
    slotSp->setY(15);
    bg = image(*slotSp, "popRecipeSlot0000", 0, 0, true);
    numBg = image(*slotSp, "popNumBg0000", 45, -5, false);
    numObj = slotSp->addChild(
        std::make_shared<ui::NumObj>(3, ui::NumObj::SWS, false, ui::NumObj::CENTER));
    numObj->setPosition(59, 0);
    xImg = image(*slotSp, "popXImg0000", 53, 1, false);
    recipe = image(*slotSp, dishFrame(shopId, menuId), 10, 15, true);
    // Shares its place with the time plate below; update() shows at most one of the two.
    autoBtn = slotSp->addChild(
        std::make_shared<engine::display::Button>(atlas->getFrame("popAutoBtn0000")));
    autoBtn->setPosition(3, 58);
    timeBg = image(*slotSp, "popTimeBg0000", 3, 58, false);
    mNumObj = slotSp->addChild(std::make_shared<ui::NumObj>(2, ui::NumObj::SWM, true));
    mNumObj->setPosition(8, 65);
    sNumObj =
        slotSp->addChild(std::make_shared<ui::NumObj>(2, ui::NumObj::SWM, true, ui::NumObj::LEFT));
    sNumObj->setPosition(44, 65);
    // Added after the dish and touchable, so while it shows it lies over the dish and takes the
    // touches that would otherwise pick it.
    lock = image(*slotSp, "popRecipeLock0000", 0, 0, true);
    lockTxt =
        addChild(std::make_shared<engine::display::TextField>(90, 40, "", "Verdana", 14, 0xFFFFFF));
    lockTxt->setPosition(0, 70);
    lockTxt->setTouchable(false);
    bool ja = manager::LangSetting::get() == manager::Lang::JA;
    nameTxt = addChild(std::make_shared<engine::display::TextField>(
        90, 40, "", ja ? "device" : "Verdana", ja ? 10 : 14, 0x000000, ja));
    nameTxt->setPosition(0, 105);
    nameTxt->setVAlign(engine::media::VAlign::Top);
    nameTxt->setAutoScale(true);
    nameTxt->setTouchable(false);
    setVisible(false);
}

void RecipeObj::init() {
    setVisible(true);
    update();
    nameTxt->setText(ShopMgr::getInstance().getMenuName(_shopId, _menuId));
    // A zero id means not registered, so calling init() again does not add a second listener and a
    // tap is not handled twice.
    if (!_pickListener)
        _pickListener = recipe->addEventListener(
            engine::display::TouchEvent::TOUCH, [this](engine::core::Event& e) { touchHandler(e); },
            this);
}

bool RecipeObj::chainPending() const {
    return Juggler::main().containsDelayedCalls(this);
}

// Reads the state back from what is visible, so it is meaningful only after update() has run. The
// constructor leaves the parts visible, and a fresh slot would read as locked.
RecipeObj::Display RecipeObj::display() const {
    if (lock->visible()) return Display::LOCKED;
    if (autoBtn->visible()) return Display::IDLE;
    if (timeBg->visible()) return Display::COOKING;
    return Display::NEVER_MADE;
}

void RecipeObj::update() {
    // A waiting step from an earlier call would otherwise run on beside the new one, and each
    // further update() would add another chain.
    Juggler::main().removeDelayedCalls(this);
    const std::initializer_list<engine::display::DisplayObject*> parts = {
        numBg.get(),   numObj.get(), xImg.get(),    lock.get(),   lockTxt.get(),
        autoBtn.get(), timeBg.get(), mNumObj.get(), sNumObj.get()};
    for (auto* part : parts) part->setVisible(false);
    // The button's listener is dropped here and added again only in the idle state, so repeated
    // updates never stack several on it.
    if (_autoListener) autoBtn->removeEventListener(_autoListener);
    _autoListener = 0;
    auto& shops = ShopMgr::getInstance();
    // ShopMgr counts levels from 0, the unlock level counts from 1. A stored level 4 becomes 5,
    // which opens a dish with unlock level 5 but leaves one with 6 locked, showing "Lv. 6".
    const int lv = shops.getShopLv(_shopId) + 1;
    const int unlock = shops.getMenuUnLockLv(_shopId, _menuId);
    if (lv < unlock) {
        lock->setVisible(true);
        lockTxt->setText("Lv. " + std::to_string(unlock));
        lockTxt->setVisible(true);
        return;
    }
    numBg->setVisible(true);
    xImg->setVisible(true);
    numObj->setVisible(true);
    const int have = shops.getHaveMenuNum(_shopId, _menuId);
    numObj->setNum(have);
    // Three digits need more room, so from 100 on the cross moves 5 to the left and the number 1.
    xImg->setX(have < 100 ? 53 : 48);
    numObj->setX(have < 100 ? 59 : 58);
    // A dish that has never been made offers no automatic cooking: neither button nor countdown
    // appears.
    if (shops.getMadeMenuNum(_shopId, _menuId) <= 0) return;
    // A finish time of -1 means that nothing is cooking.
    if (shops.getMenuFinishT(_shopId, _menuId) == -1) {
        autoBtn->setVisible(true);
        _autoListener = autoBtn->addEventListener(
            engine::core::Event::TRIGGERED, [this](engine::core::Event&) { onAuto(); }, this);
    } else {
        timeBg->setVisible(true);
        mNumObj->setVisible(true);
        sNumObj->setVisible(true);
        countdown();
    }
}

void RecipeObj::countdown() {
    const int64_t left = ShopMgr::getInstance().calcMadeTime(_shopId, _menuId);
    if (left > 0) {
        // With 125 seconds left this shows 2 and 5. The remainder by 3600 keeps the minutes below
        // 60.
        mNumObj->setNum(static_cast<int>(left % 3600 / 60));
        sNumObj->setNum(static_cast<int>(left % 60));
        engine::display::delayedCall(Juggler::main(), *this, 1, [this] { countdown(); });
    } else {
        // Due, but the street's update has not ended it yet: look again in a second.
        engine::display::delayedCall(Juggler::main(), *this, 1, [this] { update(); });
    }
}

void RecipeObj::onAuto() {
    if (_autoListener) autoBtn->removeEventListener(_autoListener);
    _autoListener = 0;
    // Has to come before update(), which reads the finish time to choose between button and
    // countdown.
    ShopMgr::getInstance().setMenuFinishT(_shopId, _menuId,
                                          manager::DataMgr::getInstance().getSvrTime());
    update();
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}

// Tells a tap from a drag of the row by the sideways distance between press and release: from 100
// to 104 is a tap, from 100 to 105 is not.
void RecipeObj::touchHandler(engine::core::Event& e) {
    auto* te = dynamic_cast<engine::display::TouchEvent*>(&e);
    if (!te) return;
    const auto& t = te->touch();
    if (t.phase() == engine::display::TouchPhase::Began) {
        tp = t.globalX();
    } else if (t.lifted()) {
        if (std::fabs(t.globalX() - tp) >= TAP_SLOP) return;
        auto& shops = ShopMgr::getInstance();
        // Stored before the event goes out, because the event carries no shop or menu itself.
        shops.nowShopId = _shopId;
        shops.nowMenuId = _menuId;
        manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
        events::NavigationEvent ev({.id = "streetToGame", .ani = true});
        dispatchEvent(ev);
    }
}

void RecipeObj::dispose() {
    // The waiting step and the listeners all capture this object, so they are removed before the
    // children are disposed.
    Juggler::main().removeDelayedCalls(this);
    if (_autoListener) autoBtn->removeEventListener(_autoListener);
    if (_pickListener) recipe->removeEventListener(_pickListener);
    _autoListener = _pickListener = 0;
    removeChildren(0, -1, true);
    Sprite::dispose();
}

}  // namespace game::objects::street
