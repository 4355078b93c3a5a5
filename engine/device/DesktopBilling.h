#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/BillingPlugin.h"
#include "engine/device/OverlayHost.h"
#include "engine/device/PluginQueue.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/device/WallClock.h"

namespace engine::device {

struct DesktopBillingSettings {
    std::string dataDir;         // owned purchases are kept here
    std::string privateKeyPath;  // PEM of the test store's RSA key (a setting)
    std::string packageName = "air.com.wyb.pelio";
};

// Desktop stand-in of the store's billing: a purchase opens the store's confirmation overlay
// ("buy" / "cancel"); owned purchases are kept on disk until consumed; purchase data is
// signed with the configured key, which the game server checks with the public key.
class DesktopBilling : public BillingPlugin {
  public:
    static constexpr const char* FILE_NAME = "standin.billing.json";

    DesktopBilling(PluginQueue& queue, OverlayHost& overlays, const WallClock& clock,
                   DesktopBillingSettings settings);
    ~DesktopBilling() override;

    void start(const std::string& publicKeyBase64) override;
    void purchase(const std::string& productId, PurchaseType type) override;
    void refresh() override;
    std::optional<PurchaseRecord> getPurchase(const std::string& productId) const override;
    void consume(const std::string& productId) override;

    bool confirming() const { return _overlay != nullptr; }
    void confirm();  // as the overlay's "buy"
    void cancel();   // as its "cancel"

    // What is on disk now.
    std::vector<PurchaseRecord> owned() const;

  private:
    template <class F>
    void later(F fn) {
        _queue.post(_life.token(), std::move(fn));
    }
    void answer(bool bought);
    bool save(const std::vector<PurchaseRecord>& records) const;
    std::string path() const;

    PluginQueue& _queue;
    OverlayHost& _overlays;
    const WallClock& _clock;
    DesktopBillingSettings _settings;
    std::optional<PurchaseSigner> _signer;
    bool _started = false;
    std::vector<PurchaseRecord> _refreshed;
    std::shared_ptr<Overlay> _overlay;
    std::string _buying;
    PurchaseType _buyingType = PurchaseType::InApp;
    engine::core::Owner _life;
};

}  // namespace engine::device
