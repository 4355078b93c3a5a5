#include "server/ReceiptVerifier.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "server/JsonInput.h"

namespace server {

namespace {

void collect(const nlohmann::json& list, std::vector<ReceiptVerifier::Purchase>& out) {
    if (!list.is_array()) return;
    for (const auto& p : list) {
        if (!p.is_object()) continue;
        auto product = JsonInput::getText(p, "product_id", 128);
        auto transaction = JsonInput::getText(p, "transaction_id", 128);
        if (product && transaction) out.push_back({*product, *transaction});
    }
}

}  // namespace

ReceiptVerifier::Result ReceiptVerifier::verify(const std::string& receiptBase64) const {
    Result res;
    if (_url.empty()) return res;
    size_t schemeEnd = _url.find("://");
    if (schemeEnd == std::string::npos) return res;
    size_t pathStart = _url.find('/', schemeEnd + 3);
    std::string origin = pathStart == std::string::npos ? _url : _url.substr(0, pathStart);
    std::string path = pathStart == std::string::npos ? "/" : _url.substr(pathStart);
    httplib::Client cli(origin);
    cli.set_connection_timeout(5);
    cli.set_read_timeout(10);
    cli.set_write_timeout(10);
    nlohmann::json body = {{"receipt-data", receiptBase64}};
    auto reply = cli.Post(path, body.dump(), "application/json");
    if (!reply || reply->status != 200) return res;
    auto j = JsonInput::parse(reply->body, 4 * 1024 * 1024);
    if (!j || !j->is_object()) return res;
    auto status = JsonInput::getInt(*j, "status", INT32_MIN, INT32_MAX);
    if (!status) return res;
    if (*status != 0) {
        res.status = Status::DENIED;
        return res;
    }
    res.status = Status::VERIFIED;
    auto receipt = j->find("receipt");
    if (receipt != j->end() && receipt->is_object()) {
        auto inApp = receipt->find("in_app");
        if (inApp != receipt->end()) collect(*inApp, res.purchases);
        // Older receipts describe a single purchase at the top level.
        collect(nlohmann::json::array({*receipt}), res.purchases);
    }
    auto latest = j->find("latest_receipt_info");
    if (latest != j->end()) collect(*latest, res.purchases);
    return res;
}

}  // namespace server
