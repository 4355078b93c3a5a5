#include "server/PurchaseActions.h"

#include <mutex>

#include "game/rules/GoldPack.h"
#include "server/Auth.h"
#include "server/JsonInput.h"
#include "server/Transaction.h"
#include "server/Wallet.h"

namespace server {

namespace {

constexpr size_t SIGNED_DATA_MAX = 16 * 1024;
constexpr size_t RECEIPT_MAX = 512 * 1024;

Reply refuse(const char* code) {
    Reply r = Reply::refuse(code);
    r.result["ruby"] = 0;
    return r;
}

}  // namespace

Reply PurchaseActions::inapp(const nlohmann::json& obj) {
    // Any code but the two purchase refusals makes the game consume the purchase, so every
    // refusal here is one of those two.
    std::optional<Auth::Device> device;
    {
        std::lock_guard<std::mutex> lock(_ctx.db.mutex());
        device = Auth::check(_ctx.db, obj);
    }
    if (!device) return refuse(errcode::PURCHASE_INVALID);
    auto platform = JsonInput::getText(obj, "platform", 16);
    auto product = JsonInput::getText(obj, "inapp_id", 64);
    if (!platform || !product || !game::rules::rubyPackByProduct(*product))
        return refuse(errcode::PURCHASE_INVALID);

    if (*platform == "android") {
        auto signedData = JsonInput::getText(obj, "signedData", SIGNED_DATA_MAX);
        auto signature = JsonInput::getText(obj, "signature", 2048);
        if (!signedData || !signature) return refuse(errcode::PURCHASE_INVALID);
        if (!_ctx.storeKey.loaded()) return refuse(errcode::PURCHASE_INVALID);
        // The key the client sends (pk) is ignored: only the configured key is trusted.
        if (!_ctx.storeKey.verify(*signedData, *signature))
            return refuse(errcode::PURCHASE_UNVERIFIED);
        auto record = JsonInput::parse(*signedData, SIGNED_DATA_MAX);
        if (!record || !record->is_object()) return refuse(errcode::PURCHASE_UNVERIFIED);
        auto recProduct = JsonInput::getText(*record, "productId", 64);
        auto recOrder = JsonInput::getText(*record, "orderId", 128);
        if (!recProduct || *recProduct != *product || !recOrder || recOrder->empty())
            return refuse(errcode::PURCHASE_UNVERIFIED);
        if (auto state = JsonInput::getInt(*record, "purchaseState", INT32_MIN, INT32_MAX);
            state && *state != 0)
            return refuse(errcode::PURCHASE_UNVERIFIED);
        if (auto order = JsonInput::getText(obj, "order", 128);
            order && !order->empty() && *order != *recOrder)
            return refuse(errcode::PURCHASE_UNVERIFIED);
        return credit(device->custno, "android:" + *recOrder, *product);
    }
    if (*platform == "ios") {
        auto receipt = JsonInput::getText(obj, "receipt", RECEIPT_MAX);
        if (!receipt || receipt->empty() || !_receipts.configured())
            return refuse(errcode::PURCHASE_INVALID);
        std::string orderId = JsonInput::getText(obj, "orderId", 128).value_or("");
        ReceiptVerifier::Result result = _receipts.verify(*receipt);
        if (result.status == ReceiptVerifier::Status::UNAVAILABLE)
            return refuse(errcode::PURCHASE_INVALID);
        if (result.status == ReceiptVerifier::Status::DENIED)
            return refuse(errcode::PURCHASE_UNVERIFIED);
        for (const auto& p : result.purchases)
            if (p.productId == *product && (orderId.empty() || p.transactionId == orderId))
                return credit(device->custno, "ios:" + p.transactionId, *product);
        return refuse(errcode::PURCHASE_UNVERIFIED);
    }
    return refuse(errcode::PURCHASE_INVALID);
}

Reply PurchaseActions::credit(int64_t custno, const std::string& orderKey,
                              const std::string& product) {
    const game::rules::RubyPack* pack = game::rules::rubyPackByProduct(product);
    Database& db = _ctx.db;
    std::lock_guard<std::mutex> lock(db.mutex());
    Transaction tx(db);
    {
        Statement st = db.prepare("SELECT custno FROM orders WHERE order_key = ?");
        st.bind(1, orderKey);
        if (st.step()) {
            // A repeated order: accepted so the store can consume it, never credited twice.
            if (st.getInt(0) != custno) return refuse(errcode::PURCHASE_UNVERIFIED);
            Reply rep;
            rep.result = {{"ruby", Wallet::balance(db, custno)}, {"credited", 0}};
            return rep;
        }
    }
    int64_t now = _ctx.config.now();
    int rubies = pack->rubies + pack->bonus;
    Statement ins = db.prepare(
        "INSERT INTO orders(order_key, custno, product, rubies, time) VALUES (?, ?, ?, ?, ?)");
    ins.bind(1, orderKey).bind(2, custno).bind(3, product).bind(4, rubies).bind(5, now);
    ins.run();
    Wallet::credit(db, custno, rubies, now, "store " + product);
    tx.commit();
    Reply rep;
    rep.result = {{"ruby", Wallet::balance(db, custno)}, {"credited", rubies}};
    return rep;
}

}  // namespace server
