#include "engine/device/ReceiptService.h"

#include <algorithm>

#include "engine/device/Base64.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/net/Json.h"

namespace engine::device {

std::string ReceiptService::makeReceipt(const PurchaseSigner& signer,
                                        const nlohmann::json& payload) {
    std::string text = engine::net::Json::stringify(payload);
    return Base64::encode(text) + "." + signer.sign(text);
}

nlohmann::json ReceiptService::verify(const std::string& requestBody) const {
    auto fail = [](int status) { return nlohmann::json{{"status", status}}; };
    auto body = engine::net::Json::parse(requestBody);
    if (!body) {
        // Base64 wrapped at 76 characters may arrive with raw line breaks inside the string.
        std::string flat = requestBody;
        std::erase_if(flat, [](char c) { return c == '\n' || c == '\r'; });
        body = engine::net::Json::parse(flat);
    }
    if (!body || !body->is_object()) return fail(STATUS_MALFORMED);
    auto data = body->find("receipt-data");
    if (data == body->end() || !data->is_string()) return fail(STATUS_MALFORMED);
    auto receipt = Base64::decode(data->get<std::string>());
    if (!receipt) return fail(STATUS_MALFORMED);
    auto dot = receipt->find('.');
    if (dot == std::string::npos) return fail(STATUS_MALFORMED);
    auto payloadText = Base64::decode(std::string_view(*receipt).substr(0, dot));
    std::string signature = receipt->substr(dot + 1);
    if (!payloadText) return fail(STATUS_MALFORMED);
    if (!PurchaseSigner::verify(_publicKey, *payloadText, signature))
        return fail(STATUS_NOT_AUTHENTIC);
    auto payload = engine::net::Json::parse(*payloadText);
    if (!payload || !payload->is_object()) return fail(STATUS_MALFORMED);
    std::string env = payload->value("environment", "");
    if (env != environmentName(_environment))
        return fail(_environment == ReceiptEnvironment::Production ? STATUS_SANDBOX_RECEIPT
                                                                   : STATUS_PRODUCTION_RECEIPT);
    return {{"status", STATUS_OK}, {"environment", env}, {"receipt", *payload}};
}

void ReceiptService::mount(engine::net::HttpClient& client, const std::string& baseUrl) const {
    ReceiptService copy = *this;
    client.mount(
        baseUrl + "/verifyReceipt",
        [copy](const engine::net::HttpRequest& r) -> std::optional<engine::net::HttpResponse> {
            if (r.method != engine::net::HttpMethod::Post) return std::nullopt;
            return engine::net::HttpResponse{
                {}, 200, "application/json", engine::net::Json::stringify(copy.verify(r.body))};
        });
}

}  // namespace engine::device
