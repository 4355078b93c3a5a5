#pragma once

#include <string>

#include "engine/device/Signal.h"

namespace engine::device {

// The iOS store. A purchase stays in the store's transaction queue, and is delivered again
// at every start, until the game removes it.
class IosStorePlugin {
  public:
    virtual ~IosStorePlugin() = default;
    virtual void start(const std::string& key, bool debug) = 0;
    virtual void restoreTransactions() = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void removePurchaseFromQueue(const std::string& productId, const std::string& data) = 0;

    // data: JSON text with "productId" and "receipt" (the receipt text).
    Signal<const std::string&> purchaseSucceeded;
    Signal<const std::string&> purchaseFailed;
    Signal<const std::string&> productInfoReceived;
    Signal<const std::string&> productInfoFailed;
    Signal<const std::string&> restoreInfoReceived;
    Signal<const std::string&> restoreInfoFailed;
};

}  // namespace engine::device
