#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine::device {

class PurchaseSigner;

enum class ReceiptEnvironment { Production, Sandbox };

// Stand-in of the store's receipt verification service ("/verifyReceipt"). Receipts are
// made by the desktop store: Base64 of the payload JSON, a point, Base64 of its signature.
// Request body: {"receipt-data": Base64 of the receipt text}. Reply: {"status": n} and, when
// valid, "receipt" with the payload (transaction_id, product_id, ...).
class ReceiptService {
  public:
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_MALFORMED = 21002;
    static constexpr int STATUS_NOT_AUTHENTIC = 21003;
    static constexpr int STATUS_SANDBOX_RECEIPT = 21007;     // sent to production
    static constexpr int STATUS_PRODUCTION_RECEIPT = 21008;  // sent to the sandbox

    ReceiptService(std::string publicKeyBase64, ReceiptEnvironment environment)
        : _publicKey(std::move(publicKeyBase64)), _environment(environment) {}

    nlohmann::json verify(const std::string& requestBody) const;
    // Answers requests to baseUrl + "/verifyReceipt" inside the client.
    void mount(engine::net::HttpClient& client, const std::string& baseUrl) const;

    static std::string makeReceipt(const PurchaseSigner& signer, const nlohmann::json& payload);
    static const char* environmentName(ReceiptEnvironment e) {
        return e == ReceiptEnvironment::Sandbox ? "Sandbox" : "Production";
    }

  private:
    std::string _publicKey;
    ReceiptEnvironment _environment;
};

}  // namespace engine::device
