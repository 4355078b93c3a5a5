#pragma once
#include <optional>
#include <string>
#include <vector>

namespace server {

// Asks the store's receipt verification service about an iOS receipt. Only receipts of the
// game's own bundle id count, and only purchases not cancelled (refunded).
class ReceiptVerifier {
  public:
    struct Purchase {
        std::string productId;
        std::string transactionId;
    };
    enum class Status { VERIFIED, DENIED, UNAVAILABLE };
    struct Result {
        Status status = Status::UNAVAILABLE;
        std::vector<Purchase> purchases;
    };

    ReceiptVerifier(std::string url, std::string bundleId)
        : _url(std::move(url)), _bundleId(std::move(bundleId)) {}
    bool configured() const { return !_url.empty() && !_bundleId.empty(); }
    // Posts {"receipt-data": receipt}; VERIFIED only for a reply with status 0 whose receipt
    // names the bundle id, with the purchases not cancelled.
    Result verify(const std::string& receiptBase64) const;

  private:
    std::string _url;
    std::string _bundleId;
};

}  // namespace server
