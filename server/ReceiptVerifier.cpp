#include "server/ReceiptVerifier.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

#include "server/JsonInput.h"

namespace server {

namespace {

// A refunded purchase carries the date of its cancellation.
bool cancelled(const nlohmann::json& purchase) {
    for (const char* key : {"cancellation_date_ms", "cancellation_date"}) {
        auto it = purchase.find(key);
        if (it != purchase.end() && !it->is_null() && !(it->is_string() && it->empty()))
            return true;
    }
    return false;
}

// The purchases of a list; the transactions of cancelled ones go to `cancelledIds`.
void collect(const nlohmann::json& list, std::vector<ReceiptVerifier::Purchase>& out,
             std::vector<std::string>& cancelledIds) {
    if (!list.is_array()) return;
    for (const auto& p : list) {
        if (!p.is_object()) continue;
        auto product = JsonInput::getText(p, "product_id", 128);
        auto transaction = JsonInput::getText(p, "transaction_id", 128);
        if (!product || !transaction) continue;
        if (cancelled(p))
            cancelledIds.push_back(*transaction);
        else
            out.push_back({*product, *transaction});
    }
}

constexpr size_t REPLY_MAX = 4 * 1024 * 1024;

size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* out = static_cast<std::string*>(user);
    size_t n = size * count;
    if (n > REPLY_MAX - out->size()) return 0;  // over the cap: the transfer fails
    out->append(data, n);
    return n;
}

// The service's reply body with status 200; nullopt for anything else.
std::optional<std::string> post(const std::string& url, const std::string& body) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* c = curl_easy_init();
    if (!c) return std::nullopt;
    std::string reply;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(REPLY_MAX));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collectBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);
    if (code != CURLE_OK || status != 200) return std::nullopt;
    return reply;
}

}  // namespace

ReceiptVerifier::Result ReceiptVerifier::verify(const std::string& receiptBase64) const {
    Result res;
    if (_url.empty()) return res;
    nlohmann::json body = {{"receipt-data", receiptBase64}};
    auto reply = post(_url, body.dump());
    if (!reply) return res;
    auto j = JsonInput::parse(*reply, REPLY_MAX);
    if (!j || !j->is_object()) return res;
    auto status = JsonInput::getInt(*j, "status", INT32_MIN, INT32_MAX);
    if (!status) return res;
    if (*status != 0) {
        res.status = Status::DENIED;
        return res;
    }
    // A genuine receipt of another app (or of none) buys nothing here.
    auto receipt = j->find("receipt");
    if (receipt == j->end() || !receipt->is_object()) {
        res.status = Status::DENIED;
        return res;
    }
    auto bundle = JsonInput::getText(*receipt, "bundle_id", 256);
    if (!bundle) bundle = JsonInput::getText(*receipt, "bid", 256);  // older receipts
    if (!bundle || *bundle != _bundleId) {
        res.status = Status::DENIED;
        return res;
    }
    res.status = Status::VERIFIED;
    std::vector<std::string> cancelledIds;
    auto inApp = receipt->find("in_app");
    if (inApp != receipt->end()) collect(*inApp, res.purchases, cancelledIds);
    // Older receipts describe a single purchase at the top level.
    collect(nlohmann::json::array({*receipt}), res.purchases, cancelledIds);
    auto latest = j->find("latest_receipt_info");
    if (latest != j->end()) collect(*latest, res.purchases, cancelledIds);
    // A transaction cancelled in any of the lists is cancelled.
    std::erase_if(res.purchases, [&](const Purchase& p) {
        return std::find(cancelledIds.begin(), cancelledIds.end(), p.transactionId) !=
               cancelledIds.end();
    });
    return res;
}

}  // namespace server
