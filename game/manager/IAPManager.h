#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/device/PurchaseRecord.h"

namespace engine::device {
class BillingPlugin;
}

namespace game::manager {

using engine::device::PurchaseRecord;

// The Android purchase flow over the store's billing: buys ruby packs, finds the purchases
// paid but never consumed, and tells the purchase screen by IAPEvents. The server client
// consumes a purchase once the server has credited it. One operation at a time.
class IAPManager : public engine::core::EventDispatcher {
  public:
    static constexpr const char* OPERATION_TYPE_PURCHASE_CONSUMABLE =
        "OPERATION_TYPE_PURCHASE_CONSUMABLE";
    static constexpr const char* OPERATION_TYPE_CONSUME_AFTER_PURCHASE =
        "OPERATION_TYPE_CONSUME_AFTER_PURCHASE";
    static constexpr const char* OPERATION_TYPE_GET_PENDING_PURCHASES =
        "OPERATION_TYPE_GET_PENDING_PURCHASES";
    static constexpr const char* OPERATION_TYPE_PURCHASE_SUBSCRIPTION =
        "OPERATION_TYPE_PURCHASE_SUBSCRIPTION";

    // The platform's billing (not owned; null: none). Set before init.
    static void setBilling(engine::device::BillingPlugin* billing) { _billing = billing; }

    static IAPManager& getInstance();
    static void resetInstance();
    // Throws when an instance exists already.
    IAPManager();
    ~IAPManager() override;

    void init();
    void consumable(const std::string& productId);
    void subscription(const std::string& productId);
    // Uses up the purchase the server accepted; an order is consumed once.
    void consume(const std::string& productId, const std::string& orderId = {});

    bool started() const { return _started; }
    const std::string& productId() const { return _productId; }
    std::size_t pendingCount() const { return _pendingPurchases.size(); }

    std::string CURRENT_OPERATION_TYPE;

  private:
    void setState(const std::string& state);
    void dispatch(std::string_view type, std::optional<PurchaseRecord> record = std::nullopt);
    void buy(const std::string& productId, engine::device::PurchaseType type, const char* state);
    void onStarted();
    void onPurchased();
    void onRefreshed();
    void onConsumed(const std::string& productId, bool ok);
    void reportNextPending();

    static inline engine::device::BillingPlugin* _billing = nullptr;
    static inline IAPManager* _instance = nullptr;

    std::string _productId;
    std::optional<PurchaseRecord> _purchase;
    std::vector<PurchaseRecord> _pendingPurchases;
    std::vector<std::string> _products;
    std::set<std::string> _consumedOrders;
    bool _started = false;
};

}  // namespace game::manager
