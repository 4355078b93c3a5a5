#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
    // Credits the first of orderKeys not credited yet; when all were, answers the first as a
    // repeat.
    Reply credit(int64_t custno, const std::vector<std::string>& orderKeys,
                 const std::string& product);

    ActionContext& _ctx;
    const ReceiptVerifier& _receipts;
};

}  // namespace server
