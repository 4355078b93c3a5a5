#pragma once
#include <optional>
#include <string>
#include <vector>

namespace server {

// Asks the store's receipt verification service about an iOS receipt.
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

    explicit ReceiptVerifier(std::string url) : _url(std::move(url)) {}
    bool configured() const { return !_url.empty(); }
    // Posts {"receipt-data": receipt}; VERIFIED only for a reply with status 0.
    Result verify(const std::string& receiptBase64) const;

  private:
    std::string _url;
};

}  // namespace server
