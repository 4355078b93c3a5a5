#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/IosStorePlugin.h"
#include "engine/device/OverlayHost.h"
#include "engine/device/PluginQueue.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/device/ReceiptService.h"
#include "engine/device/WallClock.h"

namespace engine::device {

struct DesktopIosStoreSettings {
    std::string dataDir;         // the transaction queue is kept here
    std::string privateKeyPath;  // PEM of the test store's key, which signs receipts
    ReceiptEnvironment environment = ReceiptEnvironment::Production;
    std::string bundleId = "air.com.wyb.pelio";
};

// Desktop stand-in of the iOS store: a purchase opens the confirmation overlay; a bought
// product waits in a queue kept on disk until removed, and is delivered again at start.
class DesktopIosStore : public IosStorePlugin {
  public:
    static constexpr const char* FILE_NAME = "standin.iosstore.json";

    DesktopIosStore(PluginQueue& queue, OverlayHost& overlays, const WallClock& clock,
                    DesktopIosStoreSettings settings);
    ~DesktopIosStore() override;

    void start(const std::string& key, bool debug) override;
    void restoreTransactions() override;
    void purchase(const std::string& productId) override;
    void removePurchaseFromQueue(const std::string& productId, const std::string& data) override;

    bool confirming() const { return _overlay != nullptr; }
    void confirm();
    void cancel();

    // (product id, data) of every transaction still queued.
    std::vector<std::pair<std::string, std::string>> queued() const;

  private:
    void answer(bool bought);
    bool save(const std::vector<std::pair<std::string, std::string>>& q) const;
    std::string path() const;

    PluginQueue& _queue;
    OverlayHost& _overlays;
    const WallClock& _clock;
    DesktopIosStoreSettings _settings;
    std::optional<PurchaseSigner> _signer;
    bool _started = false;
    std::shared_ptr<Overlay> _overlay;
    std::string _buying;
    engine::core::Owner _life;
};

}  // namespace engine::device
