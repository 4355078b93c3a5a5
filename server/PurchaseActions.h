#pragma once
#include <nlohmann/json.hpp>

#include "server/ActionContext.h"
#include "server/ReceiptVerifier.h"
#include "server/Reply.h"

namespace server {

// Store purchases: verified on the server, each order credited once.
class PurchaseActions {
  public:
    PurchaseActions(ActionContext& ctx, const ReceiptVerifier& receipts)
        : _ctx(ctx), _receipts(receipts) {}

    // Verification happens outside the database lock; only the credit takes it.
    Reply inapp(const nlohmann::json& obj);

  private:
    Reply credit(int64_t custno, const std::string& orderKey, const std::string& product);

    ActionContext& _ctx;
    const ReceiptVerifier& _receipts;
};

}  // namespace server
