/*
 * Runs store purchases as a state machine whose state is the string CURRENT_OPERATION_TYPE: the
 * billing signals end in onPurchased, onRefreshed and onConsumed, which read that string to choose
 * the next step. A consumable goes through purchase, refresh, PURCHASE_PRE_RESULT, a consume call
 * from outside and then PURCHASE_RESULT; a subscription goes through purchase and refresh to
 * PURCHASE_RESULT. When billing has started, purchases left open are reported first, each waiting
 * for the consumption of the one before.
 */
#include "game/manager/IAPManager.h"

#include <memory>
#include <stdexcept>

#include "engine/device/BillingPlugin.h"
#include "game/custom/InGameConst.h"
#include "game/manager/IAPEvent.h"
#include "game/util/Tracer.h"

namespace game::manager {

using engine::device::PurchaseType;

namespace {
std::unique_ptr<IAPManager>& slot() {
    static std::unique_ptr<IAPManager> s;
    return s;
}
}  // namespace

IAPManager& IAPManager::getInstance() {
    if (!slot()) slot() = std::make_unique<IAPManager>();
    return *slot();
}

void IAPManager::resetInstance() {
    slot().reset();
}

IAPManager::IAPManager() {
    // The slot is still empty while make_unique runs, so the check relies on _instance, which also
    // catches an object constructed directly.
    if (_instance) throw std::logic_error("IAPManager is a Singleton. Use getInstance() instead!");
    _instance = this;
}

IAPManager::~IAPManager() {
    if (_instance == this) _instance = nullptr;
}

void IAPManager::setState(const std::string& state) {
    if (CURRENT_OPERATION_TYPE == state) return;
    CURRENT_OPERATION_TYPE = state;
    util::Tracer::line("iap " + (state.empty() ? std::string("idle") : state));
}

void IAPManager::dispatch(std::string_view type, std::optional<PurchaseRecord> record) {
    // Traced first, because the record is moved into the event on the next line.
    util::Tracer::line("iap " + std::string(type) + (record ? " " + record->productId : ""));
    IAPEvent e(type, std::move(record));
    dispatchEvent(e);
}

void IAPManager::init() {
    _pendingPurchases.clear();
    _products.assign(custom::InGameConst::INAPP_PRODUCTS,
                     custom::InGameConst::INAPP_PRODUCTS + custom::InGameConst::INAPP_PRODUCT_NUM);
    if (!_billing) return;  // no store in this build: every purchase answers an error at once
    auto& b = *_billing;
    // Drops this object's earlier connections, so a repeated init does not make one signal run its
    // handler twice.
    b.started.disconnectOwner(token());
    b.startFailed.disconnectOwner(token());
    b.started.connect(token(), [this] { onStarted(); });
    b.startFailed.connect(token(), [this](const std::string&) {
        util::Tracer::line("iap startFailed");
        dispatch(IAPEvent::CONNECTION_ERROR);
    });
    // Called after the connections above, so an answer given during the call itself is still
    // heard.
    b.start(custom::InGameConst::INAPP_PK());
}

void IAPManager::onStarted() {
    if (_started) return;  // listened to once
    auto& b = *_billing;
    _started = true;
    util::Tracer::line("iap started");
    b.purchased.connect(token(), [this](const PurchaseRecord&) { onPurchased(); });
    b.alreadyOwned.connect(token(), [this](const PurchaseRecord&) { onPurchased(); });
    b.purchaseFailed.connect(token(),
                             [this](const std::string&) { dispatch(IAPEvent::CONNECTION_ERROR); });
    b.refreshed.connect(token(), [this] { onRefreshed(); });
    b.refreshFailed.connect(token(),
                            [this](const std::string&) { dispatch(IAPEvent::CONNECTION_ERROR); });
    b.consumed.connect(token(), [this](const std::string& id) { onConsumed(id, true); });
    b.consumeFailed.connect(token(), [this](const std::string& id) { onConsumed(id, false); });
    reportNextPending();
}

// Has two roles, told apart by the state. From any other state it begins the scan and returns;
// onRefreshed then fills the list and calls it again. Within the scan each call reports one
// purchase, and onConsumed calls it for the next.
void IAPManager::reportNextPending() {
    if (CURRENT_OPERATION_TYPE != OPERATION_TYPE_GET_PENDING_PURCHASES) {
        setState(OPERATION_TYPE_GET_PENDING_PURCHASES);
        _billing->refresh();
    } else if (!_pendingPurchases.empty()) {
        // Taken from the back: with A and B pending in product order, B is reported first, and A
        // once B's consumption has been answered.
        PurchaseRecord next = std::move(_pendingPurchases.back());
        _pendingPurchases.pop_back();
        dispatch(IAPEvent::PURCHASE_PRE_RESULT, std::move(next));
    } else {
        // The empty string is the idle state; in it, purchase and refresh signals are ignored.
        setState("");
    }
}

void IAPManager::buy(const std::string& productId, PurchaseType type, const char* state) {
    setState(state);
    // Kept because the refreshed signal carries no product id; onRefreshed looks the purchase up
    // by this one.
    _productId = productId;
    // Without a started billing nothing would ever answer the purchase screen's wait.
    if (!_billing || !_started) {
        dispatch(IAPEvent::CONNECTION_ERROR);
        return;
    }
    _billing->purchase(productId, type);
}

void IAPManager::consumable(const std::string& productId) {
    buy(productId, PurchaseType::InApp, OPERATION_TYPE_PURCHASE_CONSUMABLE);
}

void IAPManager::subscription(const std::string& productId) {
    buy(productId, PurchaseType::Subscription, OPERATION_TYPE_PURCHASE_SUBSCRIPTION);
}

void IAPManager::onPurchased() {
    if (CURRENT_OPERATION_TYPE == OPERATION_TYPE_PURCHASE_CONSUMABLE) {
        // The state must change before the refresh, since onRefreshed picks its branch by it. A
        // subscription keeps its state, as it has no consume step.
        setState(OPERATION_TYPE_CONSUME_AFTER_PURCHASE);
        _billing->refresh();
    } else if (CURRENT_OPERATION_TYPE == OPERATION_TYPE_PURCHASE_SUBSCRIPTION) {
        _billing->refresh();
    }
}

void IAPManager::onRefreshed() {
    const std::string& state = CURRENT_OPERATION_TYPE;
    if (state == OPERATION_TYPE_GET_PENDING_PURCHASES) {
        std::vector<PurchaseRecord> list;
        for (const auto& id : _products) {
            auto r = _billing->getPurchase(id);
            // Subscriptions are passed over here, because the reported purchases are meant to be
            // consumed.
            if (r && r->type == PurchaseType::InApp) list.push_back(*r);
        }
        _pendingPurchases = std::move(list);
        reportNextPending();
    } else if (state == OPERATION_TYPE_CONSUME_AFTER_PURCHASE) {
        // Remembered for onConsumed, which gets only a product id and needs the whole record for
        // the final event.
        _purchase = _billing->getPurchase(_productId);
        if (!_purchase) {
            dispatch(IAPEvent::CONNECTION_ERROR);
            return;
        }
        dispatch(IAPEvent::PURCHASE_PRE_RESULT, _purchase);
    } else if (state == OPERATION_TYPE_PURCHASE_SUBSCRIPTION) {
        // The record is empty when billing knows no such purchase, so listeners must check params.
        dispatch(IAPEvent::PURCHASE_RESULT, _billing->getPurchase(_productId));
    }
}

// Duplicates are recognised by order id alone; with an empty orderId the request goes to billing
// each time.
void IAPManager::consume(const std::string& productId, const std::string& orderId) {
    if (!_billing || productId.empty()) return;
    // A repeated report of the same order answered TRUE again uses it up only once.
    if (!orderId.empty() && !_consumedOrders.insert(orderId).second) return;
    util::Tracer::line("iap consume " + productId);
    _billing->consume(productId);
}

void IAPManager::onConsumed(const std::string& productId, bool ok) {
    util::Tracer::line(std::string("iap ") + (ok ? "consumed " : "consumeFailed ") + productId);
    // A failed consumption frees the order id, or a later attempt for the same order would be
    // dropped as a repeat. This comes before the events below, so a listener may retry at once.
    if (!ok && _purchase && _purchase->productId == productId)
        _consumedOrders.erase(_purchase->orderId);
    // During the scan a failure moves on to the next purchase just as a success does, so one bad
    // record cannot stop it.
    if (CURRENT_OPERATION_TYPE == OPERATION_TYPE_GET_PENDING_PURCHASES) {
        reportNextPending();
    } else if (CURRENT_OPERATION_TYPE == OPERATION_TYPE_CONSUME_AFTER_PURCHASE && _purchase &&
               _purchase->productId == productId) {
        if (ok)
            dispatch(IAPEvent::PURCHASE_RESULT, _purchase);
        else
            dispatch(IAPEvent::CONNECTION_ERROR);
    }
}

}  // namespace game::manager
