/*
 * Runs the panel of one shop: it builds all its parts on opening, sells level-ups and finishes
 * automatic cooking. init() sets the shop, builds, fills the slots and connects the buttons;
 * destroy() takes it all apart again. Stock, levels and cooking live in ShopMgr, and the panel
 * re-reads them after each change through setUpgradeBtn() and the slots' update(). Paid actions
 * finish in callbacks that may come after the panel has closed or moved to another shop, so each
 * one checks this first and otherwise applies the result straight to ShopMgr.
 */
#include "game/objects/street/ShopInfo.h"

#include "engine/core/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/manager/AdMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"

namespace game::objects::street {

using engine::core::Juggler;
using engine::display::Button;
using engine::display::Image;
using manager::ShopMgr;
using manager::SoundMgr;
namespace props = engine::display::props;

namespace {
// Place of the language among the three title frames of each shop: Korean, the default, Japanese.
// Shop 2 in Japanese shows frame 2 * 3 + 2 = 8.
int langOffset() {
    switch (manager::LangSetting::get()) {
        case manager::Lang::KO:
            return 0;
        case manager::Lang::JA:
            return 2;
        default:
            return 1;
    }
}
void click() {
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}
}  // namespace

ShopInfo::ShopInfo(Game& game) : _game(game) {
    setName("shopInfo");
}

// Needs _shopId to be set, since the house and the title are chosen by it. Children added later
// lie on top, so the order here is also the drawing order.
void ShopInfo::build() {
    auto atlas = Assets::getStreet();
    auto image = [&](const std::string& frame, float x, float y) {
        auto img = addChild(std::make_shared<Image>(atlas->getFrame(frame)));
        img->setPosition(x, y);
        img->setTouchable(false);
        return img;
    };
    auto button = [&](const std::string& frame, float x, float y) {
        auto b = addChild(std::make_shared<Button>(atlas->getFrame(frame)));
        b->setPosition(x, y);
        return b;
    };
    backBox = image("popBg0000", 0, 0);
    // The helper turns touch off for pictures; the backdrop turns it on again.
    backBox->setTouchable(true);
    shopObj = addChild(std::make_shared<ani::HouseAni>(_shopId));
    shopObj->setScale(1.4f);
    shopObj->setPosition(240, 430);
    shopObj->setTouchable(false);
    title_ =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("popShopName"), 0));
    title_->pause();
    title_->gotoAndStop(_shopId * 3 + langOffset());
    title_->alignPivotCenter();
    title_->setPosition(240, 110);
    title_->setTouchable(false);
    starObj = addChild(std::make_shared<StarObj>());
    starObj->setPosition(125, 160);
    questionBtn = button("questionBtn0000", 330, 185);
    upgradeBtn = button(Assets::langFrame("popUpgradeBtn"), 270, 490);
    upgradeIcon_ = upgradeBtn->face().addChild(
        std::make_shared<engine::display::MovieClip>(atlas->getFrames("upgradeIcon"), 0));
    upgradeIcon_->pause();
    upgradeIcon_->setPosition(20, 27);
    upgradeIcon_->setTouchable(false);
    upgradeNum_ = upgradeBtn->face().addChild(
        std::make_shared<ui::NumObj>(7, ui::NumObj::SYS, false, ui::NumObj::CENTER));
    upgradeNum_->setPosition(37, 28);
    recipeBg = image("popRecipeBg0000", -8, 593);
    recipeIcon = image("popRecipeIcon0000", 7, 520);
    recipeTxt = image(Assets::langFrame("popRecipeTxt"), 23, 605);
    menuBtn = button("popMenuBtn0000", 370, 580);
    comBtn = button("comBtn0000", 290, 585);
    scSp = addChild(std::make_shared<util::ScrollSprite>());
    scSp->setPosition(45, 630);
    descSp = addChild(std::make_shared<engine::display::Sprite>());
    descSp->setPosition(TAB_CLOSED_X, 390);
    descBg = descSp->addChild(
        std::make_shared<engine::display::MovieClip>(atlas->getFrames("descBg"), 0));
    descBg->pause();
    bool ja = manager::LangSetting::get() == manager::Lang::JA;
    descTxt = descSp->addChild(std::make_shared<engine::display::TextField>(
        190, 50, "", ja ? "device" : "Verdana", ja ? 12 : 14, 0x000000, true));
    descTxt->setHAlign(engine::media::HAlign::Left);
    descTxt->setPosition(25, 10);
    descTxt->setTouchable(false);
    backBtn = button("popBackBtn0000", 5, 90);
    // Added last so that the price list covers the whole panel.
    menuInfo_ = addChild(std::make_shared<MenuInfo>());
}

// Does nothing if the panel is open or the id is outside 0 to SHOP_MAX_NUM - 1; a caller that
// wants another shop has to call destroy() first.
void ShopInfo::init(int shopId, bool playSound) {
    if (isOpen() || shopId < 0 || shopId >= ShopMgr::SHOP_MAX_NUM) return;
    auto& shops = ShopMgr::getInstance();
    _shopId = shopId;
    build();
    // Stored levels start at 0, the panel's own count at 1.
    _lv = shops.getShopLv(shopId) + 1;
    starObj->init(_lv);
    shopObj->init(shops.getShopLock(shopId));
    setUpgradeBtn();
    std::vector<engine::display::DisplayObjectPtr> items;
    for (int m = 0; m < shops.getMenuNumByShop(shopId); ++m) {
        // A panel opening clears the auto-make flags the economy watches.
        shops.setAutoMake(shopId, m, false);
        auto slot = std::make_shared<RecipeObj>(shopId, m);
        vRecipe.push_back(slot);
        items.push_back(slot);
    }
    scSp->initData(std::move(items), engine::Rect{0, 0, 385, 140}, util::ScrollSprite::ROW, 95);
    scSp->init();
    for (auto& s : vRecipe) s->init();
    // The slots show only once initialised: measure the row again, or its end is out of reach.
    scSp->update();
    descTxt->setText(shops.getRecipeDesc(_lv));
    // Frame 1 is the closed tab, frame 0 the open one; the frame and the position have to change
    // together.
    descBg->gotoAndStop(1);
    descSp->setX(TAB_CLOSED_X);
    // Offered only while today's limit is not reached and a video is ready.
    comBtn->setVisible(shops.getAutoAds() < ShopMgr::AUTO_MAX &&
                       manager::AdMgr::getInstance().hasVideoAd());

    // Registers each listener with this panel as owner, which lets destroy() remove them by owner
    // without keeping ids.
    auto arm = [this](Button& b, std::function<void()> fn) {
        b.addEventListener(
            engine::core::Event::TRIGGERED, [fn = std::move(fn)](engine::core::Event&) { fn(); },
            this);
    };
    arm(*questionBtn, [this] {
        _game.showCustomPopup("help", std::string("upgrade"));
        click();
    });
    arm(*upgradeBtn, [this] { onUpgrade(); });
    arm(*menuBtn, [this] {
        menuInfo_->init(_shopId);
        click();
    });
    arm(*comBtn, [this] { onComplete(); });
    arm(*backBtn, [this] {
        SoundMgr::getInstance().playSound(manager::SOUND_POP_CLOSE);
        destroy();
        click();
    });
    descSp->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            auto* te = dynamic_cast<engine::display::TouchEvent*>(&e);
            if (te && te->touch().lifted()) toggleDesc();
        },
        this);
    if (playSound) SoundMgr::getInstance().playSound(manager::SOUND_POP_OPEN);
}

// Without a next level or a price, the icon and number disappear and both button states get the
// same picture, so a press no longer changes its look. Otherwise frame 0 of the icon stands for
// gold and frame 1 for the other currency.
void ShopInfo::setUpgradeBtn() {
    auto price = ShopMgr::getInstance().getLevelupPrice(_shopId);
    if (_lv >= ShopMgr::SHOP_MAX_LV || !price) {
        upgradeIcon_->setVisible(false);
        upgradeNum_->setVisible(false);
        auto top = Assets::getStreet()->getFrame("popUpgradeBtn0003");
        upgradeBtn->setUpState(top);
        upgradeBtn->setDownState(top);
        return;
    }
    upgradeIcon_->setVisible(true);
    upgradeNum_->setVisible(true);
    upgradeIcon_->gotoAndStop(price->currency == rules::Currency::GOLD ? 0 : 1);
    upgradeNum_->setNum(price->amount);
}

// Gold is taken and saved on the spot, then the level goes up. Rubies go through ConnectMgr, and
// the level rises only in its callback. Having exactly the price is enough in both cases.
void ShopInfo::onUpgrade() {
    if (_lv >= ShopMgr::SHOP_MAX_LV) return;
    auto price = ShopMgr::getInstance().getLevelupPrice(_shopId);
    if (!price) return;
    auto& data = manager::DataMgr::getInstance();
    if (price->currency == rules::Currency::GOLD) {
        if (data.getGold() >= price->amount) {
            data.incGold(-price->amount, true, true);
            data.saveBasicLocal();
            upgrade();
        } else {
            ui::PopMsg::init("not_enough_gold");
        }
    } else if (data.getRuby() >= price->amount) {
        // Copied, because _shopId may name another shop when the answer arrives. If shop 1 was
        // paid for and the panel now shows shop 3, shop 1 is raised directly, without the
        // animation.
        const int shop = _shopId;
        // Tested first in the callback, since isOpen() and _shopId may be read only while the
        // panel still exists.
        auto life = token();
        net::ConnectMgr::getInstance().useRuby("upgrade", {{"shopId", shop}, {"level", _lv + 1}},
                                               [this, life, shop] {
                                                   // Paid for: the level goes up even if the panel
                                                   // has closed meanwhile.
                                                   if (life.alive() && isOpen() && _shopId == shop)
                                                       upgrade();
                                                   else
                                                       ShopMgr::getInstance().incLevelup(shop);
                                               });
    } else {
        ui::PopMsg::init("not_enough_ruby");
    }
    click();
}

// Switches touch for the whole stage, not just this panel. The flag remembers that it is off, so
// destroy() can turn it on again if the panel closes in mid-animation.
void ShopInfo::setTouch(bool on) {
    _touchOff = !on;
    if (auto* s = stage()) s->setTouchable(on);
}

// Keeps the value as well, because the flash tween reads its starting point from it.
void ShopInfo::setBrightness(float v) {
    _bright = v;
    if (shopObj) shopObj->setFilter(engine::render::ColorMatrix::brightness(v));
}

// Plays a level-up in steps. Step 0 raises the stored level and starts the bar with touch off;
// step 1, after STEP_DELAY, refreshes the panel; step 2 runs inside step 1 on every fifth level
// and plays a star. The caller must have taken the payment already.
void ShopInfo::upgrade(int step) {
    if (!isOpen()) return;
    auto& shops = ShopMgr::getInstance();
    if (step == 0) {
        // Raised before the animation, so the level is kept even if the panel closes before step
        // 1.
        shops.incLevelup(_shopId);
        SoundMgr::getInstance().playSound(manager::SOUND_PROGRESS);
        // Keeps a second purchase from starting while the bar runs.
        setTouch(false);
        starObj->barAni();
        engine::display::delayedCall(Juggler::main(), *this, STEP_DELAY, [this] { upgrade(1); });
        return;
    }
    if (step == 2) {
        setTouch(true);
        // Level 5 gives star 0, level 10 star 1.
        starObj->ani(_lv / 5 - 1);
        return;
    }
    // Read again, as step 0 changed only the stored level. Everything below works from the new
    // value.
    _lv = shops.getShopLv(_shopId) + 1;
    starObj->init(_lv);
    if (_lv % 5 == 0)
        upgrade(2);
    else
        setTouch(true);
    setUpgradeBtn();
    // The new level may unlock a dish.
    for (auto& s : vRecipe) s->update();
    descTxt->setText(shops.getRecipeDesc(_lv));
    descBg->gotoAndStop(0);
    engine::display::tween(Juggler::main(), *descSp, TAB_TIME).to(props::x(*descSp), TAB_OPEN_X);
    SoundMgr::getInstance().playSound(manager::SOUND_BOX_GOOD);
    // The house jumps to full brightness and fades back to 0 over FLASH_TIME. The tween belongs to
    // the house, so destroy() has to cancel it under that target.
    setBrightness(1);
    engine::core::Property bright{[this] { return _bright; }, [this](float v) { setBrightness(v); },
                                  shopObj.get(), 1};
    engine::display::tween(Juggler::main(), *shopObj, FLASH_TIME).to(bright, 0);
    manager::HeartMgr::getInstance().makeHeart(240, 400, manager::HeartMgr::UNLOCK_MENU_HEART, 5);
}

// Offers the video only if at least one dish of the shop is cooking; any finish time above -1
// counts, so times of -1, 500 and -1 are enough. With none, a message says so.
void ShopInfo::onComplete() {
    auto& shops = ShopMgr::getInstance();
    // The day's limit may have been reached while the panel stayed open.
    if (shops.getAutoAds() >= ShopMgr::AUTO_MAX) {
        comBtn->setVisible(false);
        click();
        return;
    }
    bool running = false;
    for (int m = 0; m < shops.getMenuNumByShop(_shopId); ++m)
        running = running || shops.getMenuFinishT(_shopId, m) > -1;
    if (running) {
        const int shop = _shopId;
        // Guards the callback in the same way as a ruby purchase: the panel may be gone or show
        // another shop by then.
        auto life = token();
        ui::PopMsg::init("video_cook", ui::MsgData([this, life, shop] {
                             // The video was paid for: finish that shop's cooking either way.
                             if (life.alive() && isOpen() && _shopId == shop)
                                 completeCook();
                             else
                                 ShopMgr::getInstance().completeAutoCook(shop);
                         }));
    } else {
        ui::PopMsg::init("noAuto");
    }
    click();
}

// ShopMgr comes first, because the slots read their finish times and stock from it. The limit is
// checked again last, to hide the button once it is reached.
void ShopInfo::completeCook() {
    SoundMgr::getInstance().playSound(manager::SOUND_BOX_GOOD);
    ShopMgr::getInstance().completeAutoCook(_shopId);
    for (auto& s : vRecipe) s->update();
    if (ShopMgr::getInstance().getAutoAds() >= ShopMgr::AUTO_MAX) comBtn->setVisible(false);
}

// The state is read once before anything moves, so the frame and the target position agree: an
// open tab gets frame 1 and slides to TAB_CLOSED_X.
void ShopInfo::toggleDesc() {
    bool open = descOpen();
    descBg->gotoAndStop(open ? 1 : 0);
    engine::display::tween(Juggler::main(), *descSp, TAB_TIME)
        .to(props::x(*descSp), open ? TAB_CLOSED_X : TAB_OPEN_X);
    click();
}

// Takes the panel down from the outside in: listeners, scroll row, running animations, price list,
// then the children. Calling it on a closed panel does nothing.
void ShopInfo::destroy() {
    if (!isOpen()) return;
    for (auto* b :
         {questionBtn.get(), upgradeBtn.get(), menuBtn.get(), comBtn.get(), backBtn.get()})
        b->removeEventListenersOf(this);
    descSp->removeEventListenersOf(this);
    scSp->destroy();
    scSp->disposeData();
    vRecipe.clear();
    shopObj->destroy();
    shopObj->setFilter(std::nullopt);
    // Three targets, because the level-up delay belongs to the panel, the tab's slide to descSp
    // and the flash to the house. One left running would call into parts that are being released.
    Juggler::main().removeByTarget(this);
    Juggler::main().removeByTarget(descSp.get());
    Juggler::main().removeByTarget(shopObj.get());
    menuInfo_->destroy();
    // Has to come before the panel goes, or the stage would stay deaf to touches after a close in
    // mid-level-up.
    if (_touchOff) setTouch(true);
    removeChildren(0, -1, true);
    // The remaining pointers are not cleared here; build() replaces them on the next opening.
    shopObj.reset();
    starObj.reset();
    menuInfo_.reset();
}

}  // namespace game::objects::street
