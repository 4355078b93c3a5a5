/*
 * Carries an iOS purchase from the store's signal to its removal from the queue. The path is
 * onPurchaseSucceeded, verify, onVerified, the game server through ConnectMgr, then finish; the
 * product id and the store's original data travel along in the callbacks, so no purchase state is
 * kept in the object. A failure to read, send or understand something shows a message and leaves
 * the transaction queued. setStore, setHttp and setVerifyUrls fill static settings, which outlive
 * resetInstance.
 */
#include "game/manager/ProductStoreMgr.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/device/Base64.h"
#include "engine/device/IosStorePlugin.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Json.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/util/Tracer.h"

namespace game::manager {

namespace {
std::unique_ptr<ProductStoreMgr>& slot() {
    static std::unique_ptr<ProductStoreMgr> s;
    return s;
}

// Accepts whole numbers as well as strings, so an id sent as 12 reads as "12". A missing key,
// another type or a non-object gives an empty string, which callers treat as absent.
std::string textOf(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) return {};
    auto it = obj.find(key);
    if (it == obj.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}

// VERIFY_PATH begins with a slash, so a base ending in one would give two in a row.
std::string trimmed(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}
}  // namespace

void ProductStoreMgr::setVerifyUrls(std::string production, std::string sandbox) {
    _productionUrl = trimmed(std::move(production));
    _sandboxUrl = trimmed(std::move(sandbox));
}

ProductStoreMgr& ProductStoreMgr::getInstance() {
    if (!slot()) slot() = std::make_unique<ProductStoreMgr>();
    return *slot();
}

void ProductStoreMgr::resetInstance() {
    slot().reset();
}

ProductStoreMgr::ProductStoreMgr() {
    if (_instance)
        throw std::logic_error("ProductStoreMgr is a Singleton. Use getInstance() instead!");
    _instance = this;
}

ProductStoreMgr::~ProductStoreMgr() {
    // The callbacks of a running request capture this object, so they must be cancelled before it
    // goes.
    if (_http) _http->cancelOwner(token());
    if (_instance == this) _instance = nullptr;
}

void ProductStoreMgr::init() {
    if (!_store) return;
    auto& s = *_store;
    cancelOwned();  // a second init listens once
    s.purchaseSucceeded.connect(token(),
                                [this](const std::string& data) { onPurchaseSucceeded(data); });
    s.purchaseFailed.connect(token(), [](const std::string&) { refuse("purchaseFailed"); });
    // Product and restore information change nothing here.
    s.productInfoReceived.connect(token(), [](const std::string&) {});
    s.productInfoFailed.connect(token(), [](const std::string&) {});
    s.restoreInfoReceived.connect(token(), [](const std::string&) {});
    s.restoreInfoFailed.connect(token(), [](const std::string&) {});
    // Start and restore come after the connections, so transactions they bring back reach
    // onPurchaseSucceeded.
    s.start("", false);
    s.restoreTransactions();
}

void ProductStoreMgr::consumableProduct(const std::string& productId) {
    if (!_store) {
        refuse("noStore");
        return;
    }
    _store->purchase(productId);
}

// Only traces and shows the message; the queue is untouched, so a caller that wants the
// transaction gone must also call finish. Being static, it can be used by handlers that do not
// capture the object.
void ProductStoreMgr::refuse(const std::string& why) {
    util::Tracer::line("iap " + why);
    ui::PopMsg::init("err_inapp");
}

void ProductStoreMgr::onPurchaseSucceeded(const std::string& data) {
    // Data that does not parse leaves both strings empty and ends in the same refusal as a missing
    // field.
    auto parsed = engine::net::Json::parse(data);
    std::string receipt = parsed ? textOf(*parsed, "receipt") : std::string();
    std::string productId = parsed ? textOf(*parsed, "productId") : std::string();
    util::Tracer::line("iap purchased " + productId);
    if (receipt.empty() || productId.empty()) {
        refuse("unreadable");
        return;
    }
    // One line of Base64: a receipt wrapped in lines is not what the services expect.
    verify(false, productId, engine::device::Base64::encode(receipt), data);
}

void ProductStoreMgr::verify(bool sandbox, const std::string& productId, const std::string& receipt,
                             const std::string& data) {
    // Both addresses are settings and may be empty; an empty one counts as a failed check, like a
    // missing HTTP client.
    const std::string& base = sandbox ? _sandboxUrl : _productionUrl;
    util::Tracer::line(std::string("iap verify ") + (sandbox ? "sandbox " : "production ") +
                       productId);
    if (!_http || base.empty()) {
        refuse("verifyFailed");
        return;
    }
    std::string body = engine::net::Json::stringify({{"receipt-data", receipt}});
    _http->send(
        engine::net::HttpRequest::postRaw(base + VERIFY_PATH, body, "application/json"), token(),
        [this, sandbox, productId, receipt, data](const engine::net::HttpResponse& r) {
            onVerified(sandbox, productId, receipt, data, r.body);
        },
        [](const engine::net::HttpError&) {
            // No answer: the transaction stays queued and comes back at the next start.
            refuse("verifyFailed");
        });
}

void ProductStoreMgr::onVerified(bool sandbox, const std::string& productId,
                                 const std::string& receipt, const std::string& data,
                                 const std::string& body) {
    auto reply = engine::net::Json::parse(body);
    // The object test must come first: operator[] with a key throws on other JSON types such as
    // arrays. On an object without "status" it yields null, which is not an integer and is
    // refused.
    if (!reply || !reply->is_object() || !(*reply)["status"].is_number_integer()) {
        refuse("verifyFailed");
        return;
    }
    int status = (*reply)["status"].get<int>();
    util::Tracer::line("iap verified " + std::to_string(status));
    if (status == STATUS_OK) {
        // Empty when the reply has no transaction id; the purchase is reported to the server all
        // the same.
        std::string transaction = textOf((*reply)["receipt"], "transaction_id");
        // The transaction is finished only in this callback, after the server's answer. That
        // answer may come when this object is gone, so the captured token is asked before any
        // member is used.
        net::ConnectMgr::getInstance().connInapp(productId, transaction, receipt, {}, {},
                                                 [this, productId, data, life = token()] {
                                                     if (life.alive()) finish(productId, data);
                                                 });
        return;
    }
    // The production service answers 21007 for a receipt from the sandbox, so the same receipt is
    // tried there once. The sandbox flag stops a loop: a second 21007 falls through to the
    // refusal.
    if (status == STATUS_SANDBOX_RECEIPT && !sandbox) {
        verify(true, productId, receipt, data);
        return;
    }
    // A receipt the service does not accept never will: it leaves the queue.
    refuse("refused");
    finish(productId, data);
}

void ProductStoreMgr::finish(const std::string& productId, const std::string& data) {
    util::Tracer::line("iap finish " + productId);
    // The store gets back the data string it delivered, unchanged.
    if (_store) _store->removePurchaseFromQueue(productId, data);
}

}  // namespace game::manager
