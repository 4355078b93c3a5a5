/*
 * Reports store purchases to the game server and, on the ruby tab, draws one product with its buy
 * button. A press opens the wait message and hands the product id to the platform's manager. On
 * IAPManager's route the result returns as an event, which the listeners set in the constructor
 * pass on to ConnectMgr; a connection error hides the charge popup instead.
 */
#include "game/ui/PopShop.h"

#include <any>

#include "engine/display/Button.h"
#include "engine/display/TextField.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/custom/InGameConst.h"
#include "game/manager/IAPEvent.h"
#include "game/manager/IAPManager.h"
#include "game/manager/ProductStoreMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"

namespace game::ui {

using manager::IAPEvent;
using manager::IAPManager;

PopShop::PopShop() : StandInPopup("PopShop", true) {
    if (Main::PLATFORM == Main::IOS) return;
    // For the life of the process: purchases found at start are credited through here too.
    auto& iap = IAPManager::getInstance();
    // One handler serves new and restored purchases alike. An event of another type, or one
    // without params, is dropped.
    auto report = [](engine::core::Event& e) {
        auto* ev = dynamic_cast<IAPEvent*>(&e);
        if (!ev || !ev->params) return;
        const auto& r = *ev->params;
        net::ConnectMgr::getInstance().connInapp(r.productId, "", r.orderId, r.purchaseData,
                                                 r.signature);
    };
    iap.addEventListener(IAPEvent::PURCHASE_PRE_RESULT, report, this);
    iap.addEventListener(IAPEvent::PURCHASE_RESTORE_RESULT, report, this);
    iap.addEventListener(
        IAPEvent::CONNECTION_ERROR, [](engine::core::Event&) { PopMsg::hideChargePop(); }, this);
}

void PopShop::makePurchase(const std::string& productId) {
    PopMsg::init("conn_inapp");
    if (Main::PLATFORM == Main::IOS)
        manager::ProductStoreMgr::getInstance().consumableProduct(productId);
    else
        IAPManager::getInstance().consumable(productId);
}

void PopShop::drawContent() {
    // The pointer form of any_cast gives null rather than throwing when the argument is empty or
    // not an int, so such an opening shows just the base panel.
    const auto* tab = std::any_cast<int>(&argA());
    if (!tab || *tab != SHOP_RUBY) return;
    std::string product =
        custom::InGameConst::INAPP_PRODUCTS[custom::InGameConst::INAPP_PRODUCT_NUM - 1];
    auto label = addChild(std::make_shared<engine::display::TextField>(
        260, 30, "BUY " + product, "Verdana", 16, 0x4F1A17, true));
    label->setPosition(BUY_X - 130, BUY_Y - 70);
    label->setTouchable(false);
    auto btn = addChild(
        std::make_shared<engine::display::Button>(Assets::getPopup()->getFrame("okBtn0001")));
    btn->setName("buyBtn");
    btn->setPivot(btn->width() / 2, btn->height() / 2);
    btn->setPosition(BUY_X, BUY_Y);
    // The product is captured by value because the local string is gone by the time of a press.
    btn->addEventListener(
        engine::core::Event::TRIGGERED,
        [this, product](engine::core::Event&) { makePurchase(product); }, this);
}

}  // namespace game::ui
