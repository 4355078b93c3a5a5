/*
 * Checks a reported store purchase and turns it into rubies. inapp() identifies the device, then
 * takes the android branch, where signed data is verified with the configured key, or the ios
 * branch, where a receipt goes to the verifier; both end in one or more order keys for credit().
 * That method looks the keys up in the orders table and writes the order and the balance in one
 * transaction, so a purchase reported again finds its key there and adds nothing.
 */
#include "server/PurchaseActions.h"

#include <algorithm>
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

// The receipt is Base64, which some encoders wrap in lines; the breaks are not part of it.
std::optional<std::string> receiptText(const nlohmann::json& obj) {
    auto it = obj.find("receipt");
    if (it == obj.end() || !it->is_string()) return std::nullopt;
    std::string text = it->get<std::string>();
    // Line breaks must go before hasControl() runs, which would refuse them, and the size cap then
    // applies to the Base64 alone.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    if (text.empty() || text.size() > RECEIPT_MAX || !JsonInput::validUtf8(text) ||
        JsonInput::hasControl(text))
        return std::nullopt;
    return text;
}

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
        // The lock ends with this block: credit() locks the same std::mutex again, which would
        // deadlock if it were still held, and the verification in between does not hold up other
        // users of the database.
        std::lock_guard<std::mutex> lock(_ctx.db().mutex());
        device = Auth::check(_ctx.db(), obj);
    }
    if (!device) return refuse(errcode::PURCHASE_INVALID);
    auto platform = JsonInput::getText(obj, "platform", 16);
    auto product = JsonInput::getText(obj, "inapp_id", 64);
    // Checking the product here is also what lets credit() use the pack without a null check.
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
        // Fields are read from the record only after the signature over exactly this text has been
        // verified. The product must match the one requested, so a genuine record for one pack
        // cannot be used to claim another.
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
        // The prefix keeps the two stores apart in one table: order A1 becomes android:A1 and
        // cannot meet ios:A1.
        return credit(device->custno, {"android:" + *recOrder}, *product);
    }
    if (*platform == "ios") {
        auto receipt = receiptText(obj);
        if (!receipt || !_receipts.configured()) return refuse(errcode::PURCHASE_INVALID);
        std::string orderId = JsonInput::getText(obj, "orderId", 128).value_or("");
        ReceiptVerifier::Result result = _receipts.verify(*receipt);
        if (result.status == ReceiptVerifier::Status::UNAVAILABLE)
            return refuse(errcode::PURCHASE_INVALID);
        if (result.status == ReceiptVerifier::Status::DENIED)
            return refuse(errcode::PURCHASE_UNVERIFIED);
        // A receipt lists earlier purchases too; without a transaction id the first one not
        // credited yet is the one being reported.
        std::vector<std::string> keys;
        for (const auto& p : result.purchases)
            if (p.productId == *product && (orderId.empty() || p.transactionId == orderId))
                keys.push_back("ios:" + p.transactionId);
        if (keys.empty()) return refuse(errcode::PURCHASE_UNVERIFIED);
        return credit(device->custno, keys, *product);
    }
    return refuse(errcode::PURCHASE_INVALID);
}

Reply PurchaseActions::credit(int64_t custno, const std::vector<std::string>& orderKeys,
                              const std::string& product) {
    const game::rules::RubyPack* pack = game::rules::rubyPackByProduct(product);
    Database& db = _ctx.db();
    std::lock_guard<std::mutex> lock(db.mutex());
    Transaction tx(db);
    int64_t firstOwner = 0;
    const std::string* orderKey = nullptr;
    for (const std::string& key : orderKeys) {
        Statement st = db.prepare("SELECT custno FROM orders WHERE order_key = ?");
        st.bind(1, key);
        // With keys K1 and K2 and only K1 stored, K2 is chosen; if both are stored, orderKey stays
        // null and the report counts as a repeat. The lock taken above keeps another call of this
        // method from claiming the key between this lookup and the insert.
        if (!st.step()) {
            orderKey = &key;
            break;
        }
        if (&key == &orderKeys.front()) firstOwner = st.getInt(0);
    }
    if (!orderKey) {
        // A repeated order: accepted so the store can consume it, never credited twice.
        if (firstOwner != custno) return refuse(errcode::PURCHASE_UNVERIFIED);
        Reply rep;
        rep.result = {{"ruby", Wallet::balance(db, custno)}, {"credited", 0}};
        return rep;
    }
    int64_t now = _ctx.config.now();
    int rubies = pack->rubies + pack->bonus;
    // The order row and the credit are committed together, so neither can persist without the
    // other.
    Statement ins = db.prepare(
        "INSERT INTO orders(order_key, custno, product, rubies, time) VALUES (?, ?, ?, ?, ?)");
    ins.bind(1, *orderKey).bind(2, custno).bind(3, product).bind(4, rubies).bind(5, now);
    ins.run();
    int64_t added = Wallet::credit(db, custno, rubies, now, "store " + product);
    tx.commit();
    Reply rep;
    rep.result = {{"ruby", Wallet::balance(db, custno)}, {"credited", added}};
    return rep;
}

}  // namespace server
