#pragma once

#include <optional>
#include <string>

#include "engine/device/PurchaseRecord.h"
#include "engine/device/Signal.h"

namespace engine::device {

// In-app billing of the Android store. Every answer is an event on a later frame.
class BillingPlugin {
  public:
    virtual ~BillingPlugin() = default;
    // Answered by started or startFailed.
    virtual void start(const std::string& publicKeyBase64) = 0;
    // Answered by purchased, alreadyOwned or purchaseFailed (a cancel is a failure).
    virtual void purchase(const std::string& productId, PurchaseType type) = 0;
    // Restores the list of owned purchases: refreshed or refreshFailed.
    virtual void refresh() = 0;
    // The owned purchase of the product in the last refreshed list.
    virtual std::optional<PurchaseRecord> getPurchase(const std::string& productId) const = 0;
    // Answered by consumed or consumeFailed with the product id.
    virtual void consume(const std::string& productId) = 0;

    Signal<> started;
    Signal<const std::string&> startFailed;
    Signal<const PurchaseRecord&> purchased;
    Signal<const PurchaseRecord&> alreadyOwned;
    Signal<const std::string&> purchaseFailed;
    Signal<> refreshed;
    Signal<const std::string&> refreshFailed;
    Signal<const std::string&> consumed;
    Signal<const std::string&> consumeFailed;
};

}  // namespace engine::device
