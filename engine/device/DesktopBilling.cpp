#include "engine/device/DesktopBilling.h"

#include <openssl/rand.h>

#include <filesystem>

#include "engine/device/AtomicFile.h"
#include "engine/net/Json.h"

namespace engine::device {

namespace {

std::string randomDigits(int n) {
    std::string out;
    unsigned char b[32] = {};
    RAND_bytes(b, sizeof b);
    for (int i = 0; i < n; ++i) out += static_cast<char>('0' + b[i % 32] % 10);
    return out;
}

std::string randomToken() {
    unsigned char b[24] = {};
    RAND_bytes(b, sizeof b);
    static const char* HEX = "0123456789abcdef";
    std::string out;
    for (unsigned char c : b) {
        out += HEX[c >> 4];
        out += HEX[c & 15];
    }
    return out;
}

}  // namespace

DesktopBilling::DesktopBilling(PluginQueue& queue, OverlayHost& overlays, const WallClock& clock,
                               DesktopBillingSettings settings)
    : _queue(queue), _overlays(overlays), _clock(clock), _settings(std::move(settings)) {}

DesktopBilling::~DesktopBilling() {
    _overlays.close(_overlay);
}

std::string DesktopBilling::path() const {
    return (std::filesystem::path(_settings.dataDir) / FILE_NAME).string();
}

std::vector<PurchaseRecord> DesktopBilling::owned() const {
    std::vector<PurchaseRecord> out;
    auto text = AtomicFile::read(path());
    if (!text) return out;
    auto j = engine::net::Json::parse(*text);
    if (!j || !j->is_object() || !(*j)["purchases"].is_array()) return out;
    for (const auto& p : (*j)["purchases"]) {
        if (!p.is_object()) continue;
        auto str = [&](const char* k) {
            auto it = p.find(k);
            return it != p.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        PurchaseRecord r{str("productId"), str("orderId"), str("purchaseData"), str("signature"),
                         str("type") == "subs" ? PurchaseType::Subscription : PurchaseType::InApp};
        if (!r.productId.empty()) out.push_back(std::move(r));
    }
    return out;
}

bool DesktopBilling::save(const std::vector<PurchaseRecord>& records) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : records)
        list.push_back({{"productId", r.productId},
                        {"orderId", r.orderId},
                        {"purchaseData", r.purchaseData},
                        {"signature", r.signature},
                        {"type", r.type == PurchaseType::Subscription ? "subs" : "inapp"}});
    return AtomicFile::write(path(), engine::net::Json::stringify({{"purchases", list}}));
}

void DesktopBilling::start(const std::string&) {
    if (!_signer) _signer = PurchaseSigner::fromPemFile(_settings.privateKeyPath);
    bool ok = _signer.has_value() && !_settings.dataDir.empty();
    later([this, ok] {
        _started = ok;
        if (ok)
            started.emit();
        else
            startFailed.emit("billing unavailable");
    });
}

void DesktopBilling::purchase(const std::string& productId, PurchaseType type) {
    if (!_started || _overlay) {
        later([this] { purchaseFailed.emit(_started ? "busy" : "billing not started"); });
        return;
    }
    for (const auto& r : owned()) {
        if (r.productId == productId) {
            later([this, r] { alreadyOwned.emit(r); });
            return;
        }
    }
    _buying = productId;
    _buyingType = type;
    _overlay = _overlays.open(OverlayKind::PurchaseConfirm, productId,
                              [this](const std::string& button) { answer(button == "buy"); });
}

void DesktopBilling::confirm() {
    answer(true);
}
void DesktopBilling::cancel() {
    answer(false);
}

void DesktopBilling::answer(bool bought) {
    if (!_overlay) return;
    _overlays.close(_overlay);
    _overlay.reset();
    std::string productId = std::move(_buying);
    if (!bought) {
        later([this] { purchaseFailed.emit("cancelled"); });
        return;
    }
    PurchaseRecord r;
    r.productId = productId;
    r.type = _buyingType;
    r.orderId = "GPA." + randomDigits(4) + "-" + randomDigits(4) + "-" + randomDigits(4) + "-" +
                randomDigits(5);
    r.purchaseData = engine::net::Json::stringify({{"orderId", r.orderId},
                                                   {"packageName", _settings.packageName},
                                                   {"productId", productId},
                                                   {"purchaseTime", _clock.nowMs()},
                                                   {"purchaseState", 0},
                                                   {"purchaseToken", randomToken()}});
    r.signature = _signer->sign(r.purchaseData);
    auto records = owned();
    records.push_back(r);
    // A purchase that could not be kept or signed is not reported as bought.
    if (r.signature.empty() || !save(records)) {
        later([this] { purchaseFailed.emit("store error"); });
        return;
    }
    later([this, r] { purchased.emit(r); });
}

void DesktopBilling::refresh() {
    if (!_started) {
        later([this] { refreshFailed.emit("billing not started"); });
        return;
    }
    later([this] {
        _refreshed = owned();
        refreshed.emit();
    });
}

std::optional<PurchaseRecord> DesktopBilling::getPurchase(const std::string& productId) const {
    for (const auto& r : _refreshed)
        if (r.productId == productId) return r;
    return std::nullopt;
}

void DesktopBilling::consume(const std::string& productId) {
    later([this, productId] {
        auto records = owned();
        auto n = std::erase_if(records, [&](const auto& r) { return r.productId == productId; });
        if (!_started || n == 0 || !save(records)) {
            consumeFailed.emit(productId);
            return;
        }
        std::erase_if(_refreshed, [&](const auto& r) { return r.productId == productId; });
        consumed.emit(productId);
    });
}

}  // namespace engine::device
