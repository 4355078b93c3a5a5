#include "engine/device/DesktopIosStore.h"

#include <openssl/rand.h>

#include <filesystem>

#include "engine/device/AtomicFile.h"
#include "engine/net/Json.h"

namespace engine::device {

DesktopIosStore::DesktopIosStore(PluginQueue& queue, OverlayHost& overlays, const WallClock& clock,
                                 DesktopIosStoreSettings settings)
    : _queue(queue), _overlays(overlays), _clock(clock), _settings(std::move(settings)) {}

DesktopIosStore::~DesktopIosStore() {
    _overlays.close(_overlay);
}

std::string DesktopIosStore::path() const {
    return (std::filesystem::path(_settings.dataDir) / FILE_NAME).string();
}

std::vector<std::pair<std::string, std::string>> DesktopIosStore::queued() const {
    std::vector<std::pair<std::string, std::string>> out;
    auto text = AtomicFile::read(path());
    if (!text) return out;
    auto j = engine::net::Json::parse(*text);
    if (!j || !j->is_object() || !(*j)["queue"].is_array()) return out;
    for (const auto& t : (*j)["queue"]) {
        if (!t.is_object() || !t["productId"].is_string() || !t["data"].is_string()) continue;
        out.emplace_back(t["productId"].get<std::string>(), t["data"].get<std::string>());
    }
    return out;
}

bool DesktopIosStore::save(const std::vector<std::pair<std::string, std::string>>& q) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, data] : q) list.push_back({{"productId", id}, {"data", data}});
    return AtomicFile::write(path(), engine::net::Json::stringify({{"queue", list}}));
}

void DesktopIosStore::start(const std::string&, bool) {
    if (!_signer) _signer = PurchaseSigner::fromPemFile(_settings.privateKeyPath);
    _started = _signer.has_value() && !_settings.dataDir.empty();
    if (!_started) return;
    // Unfinished transactions come back at every start.
    for (const auto& [id, data] : queued())
        _queue.post(_life.token(), [this, data] { purchaseSucceeded.emit(data); });
}

void DesktopIosStore::restoreTransactions() {
    _queue.post(_life.token(), [this] {
        if (_started)
            restoreInfoReceived.emit("[]");
        else
            restoreInfoFailed.emit("store not started");
    });
}

void DesktopIosStore::purchase(const std::string& productId) {
    if (!_started || _overlay) {
        _queue.post(_life.token(),
                    [this] { purchaseFailed.emit(_started ? "busy" : "store not started"); });
        return;
    }
    _buying = productId;
    _overlay = _overlays.open(OverlayKind::PurchaseConfirm, productId,
                              [this](const std::string& button) { answer(button == "buy"); });
}

void DesktopIosStore::confirm() {
    answer(true);
}
void DesktopIosStore::cancel() {
    answer(false);
}

void DesktopIosStore::answer(bool bought) {
    if (!_overlay) return;
    _overlays.close(_overlay);
    _overlay.reset();
    std::string productId = std::move(_buying);
    if (!bought) {
        _queue.post(_life.token(), [this] { purchaseFailed.emit("cancelled"); });
        return;
    }
    unsigned char b[8] = {};
    RAND_bytes(b, sizeof b);
    std::string tx = "1000000";
    for (unsigned char c : b) tx += static_cast<char>('0' + c % 10);
    nlohmann::json payload = {
        {"transaction_id", tx},
        {"product_id", productId},
        {"bundle_id", _settings.bundleId},
        {"quantity", "1"},
        {"purchase_date_ms", std::to_string(_clock.nowMs())},
        {"environment", ReceiptService::environmentName(_settings.environment)}};
    std::string data = engine::net::Json::stringify(
        {{"productId", productId}, {"receipt", ReceiptService::makeReceipt(*_signer, payload)}});
    auto q = queued();
    q.emplace_back(productId, data);
    if (!save(q)) {
        _queue.post(_life.token(), [this] { purchaseFailed.emit("store error"); });
        return;
    }
    _queue.post(_life.token(), [this, data] { purchaseSucceeded.emit(data); });
}

void DesktopIosStore::removePurchaseFromQueue(const std::string& productId,
                                              const std::string& data) {
    auto q = queued();
    auto it = std::find_if(q.begin(), q.end(),
                           [&](const auto& t) { return t.first == productId && t.second == data; });
    if (it == q.end()) return;
    q.erase(it);
    save(q);
}

}  // namespace engine::device
