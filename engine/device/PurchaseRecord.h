#pragma once

#include <string>

namespace engine::device {

enum class PurchaseType { InApp, Subscription };

// The store's record of one owned purchase.
struct PurchaseRecord {
    std::string productId;
    std::string orderId;
    std::string purchaseData;  // the JSON text the store signed
    std::string signature;     // Base64 RSA signature of purchaseData
    PurchaseType type = PurchaseType::InApp;
};

}  // namespace engine::device
