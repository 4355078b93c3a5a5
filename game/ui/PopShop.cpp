#include "game/ui/PopShop.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/Main.h"
#include "game/custom/InGameConst.h"
#include "game/manager/DataMgr.h"
#include "game/manager/IAPEvent.h"
#include "game/manager/IAPManager.h"
#include "game/manager/Lang.h"
#include "game/manager/ProductStoreMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"

namespace game::ui {

using custom::InGameConst;

PopShop::PopShop() : PopBase("popShop") {
    // The platform's store, unless a test set its own.
    if (!store_()) {
        setStore([](const std::string& productId) {
            if (Main::PLATFORM == Main::IOS)
                manager::ProductStoreMgr::getInstance().consumableProduct(productId);
            else
                manager::IAPManager::getInstance().consumable(productId);
        });
    }
    if (Main::PLATFORM == Main::IOS) return;
    // For the life of the process: purchases found at start are reported through here too.
    auto& iap = manager::IAPManager::getInstance();
    auto report = [](engine::core::Event& e) {
        auto* ev = dynamic_cast<manager::IAPEvent*>(&e);
        if (!ev || !ev->params) return;
        const auto& r = *ev->params;
        net::ConnectMgr::getInstance().connInapp(r.productId, "", r.orderId, r.purchaseData,
                                                 r.signature);
    };
    iap.addEventListener(manager::IAPEvent::PURCHASE_PRE_RESULT, report, this);
    iap.addEventListener(manager::IAPEvent::PURCHASE_RESTORE_RESULT, report, this);
    iap.addEventListener(
        manager::IAPEvent::CONNECTION_ERROR, [](engine::core::Event&) { PopMsg::hideChargePop(); },
        this);
}

int PopShop::titleFrame() const {
    return _title ? _title->currentFrame() : -1;
}

void PopShop::init(std::any a, std::any) {
    const int tab = anyInt(a) == SHOP_RUBY ? SHOP_RUBY : SHOP_GOLD;
    if (_list) _list->destroy();
    beginParts();
    _rows.clear();
    addBackdrop();
    addImage("popBg0000", 0, 0)->setScaleY(1.13f);
    addImage("popShopBg0000", 0, 20);
    _title =
        addChild(std::make_shared<engine::display::MovieClip>(atlas()->getFrames("shopTitle"), 0));
    _title->pause();
    _title->setPivot(_title->imageWidth() / 2, _title->imageHeight() / 2);
    _title->setPosition(0, -250);
    _title->setTouchable(false);
    auto click = [] { manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK); };
    addButton("xBtn0000", 148, -270, [this, click] {
        click();
        close();
    });
    const std::string s = std::to_string(langIndex());
    addButton("goldBtn000" + s, -185, -215, [this, click] {
        click();
        setTab(SHOP_GOLD);
    });
    addButton("rubyBtn000" + s, -60, -215, [this, click] {
        click();
        setTab(SHOP_RUBY);
    });
    std::vector<engine::display::DisplayObjectPtr> items;
    for (int i = 0; i < ROWS; ++i) {
        auto row = std::make_shared<PopShopObj>(*this);
        _rows.push_back(row);
        items.push_back(row);
    }
    _list = addChild(std::make_shared<util::ScrollSprite>());
    _list->setPosition(-187, -160);
    _list->initData(items, engine::Rect{0, 0, 375, 330}, util::ScrollSprite::COL);
    _tab = -1;
    _products.clear();
    for (int i = 0; i < ROWS; ++i)
        _products.push_back(InGameConst::INAPP_PRODUCTS[InGameConst::INAPP_PRODUCT_NUM - 1 - i]);
    _list->init(true);
    setTab(tab);
    popIn();
}

void PopShop::setTab(int tab) {
    if (tab == _tab) return;
    _tab = tab;
    const int s = langIndex();
    _title->setCurrentFrame(tab * 3 + s);
    for (int i = 0; i < ROWS; ++i) _rows[static_cast<size_t>(i)]->init(tab, i);
    ++_fills;
}

void PopShop::buyItem(int tab, int row, bool confirm) {
    if (row < 0 || row >= ROWS) return;
    if (tab == SHOP_GOLD) {
        if (confirm) {
            PopMsg::init("buy_gold", row);
            return;
        }
        if (InGameConst::SHOP_GOLD_PRICE[row] > manager::DataMgr::getInstance().getRuby()) {
            PopMsg::init("not_enough_ruby");
            return;
        }
        manager::SoundMgr::getInstance().playSound(manager::SOUND_BUY_ITEM);
        // The server charges the row's price and answers the gold and the rubies.
        net::ConnectMgr::getInstance().chargeGold(row);
        return;
    }
    makePurchase(InGameConst::INAPP_PRODUCTS[InGameConst::INAPP_PRODUCT_NUM - 1 - row]);
}

void PopShop::makePurchase(const std::string& productId) {
    PopMsg::init("conn_inapp");
    if (store_())
        store_()(productId);
    else
        PopMsg::hideChargePop();
}

void PopShop::close() {
    shrinkWithList(_list, 0.5f, [this] {
        _rows.clear();
        _title.reset();
    });
}

}  // namespace game::ui
