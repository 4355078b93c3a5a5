#include "engine/device/Platform.h"

#include <filesystem>

#include "engine/device/PurchaseSigner.h"

namespace engine::device {

Platform::Platform(PlatformSettings settings)
    : _settings(std::move(settings)),
      _clock(_settings.clock ? _settings.clock : std::make_shared<SystemWallClock>()),
      _http(_settings.http) {
    if (!_settings.lang.empty()) _locale.overrideLanguage(_settings.lang);
    _links.setTrace(_settings.trace);
    _links.setDisplayAvailable(_settings.display);

    _deviceId = std::make_unique<DesktopDeviceId>(
        _queue, DesktopDeviceIdSettings{.fixedId = _settings.adId, .dataDir = _settings.dataDir});
    _adOru = std::make_unique<DesktopAdOru>(_queue, _overlays, _settings.ads);
    _interstitials = std::make_unique<DesktopInterstitialNetwork>(_queue, _overlays, _settings.ads);
    _video = std::make_unique<DesktopRewardedVideo>(_queue, _overlays, _settings.ads);
    _billing = std::make_unique<DesktopBilling>(
        _queue, _overlays, *_clock,
        DesktopBillingSettings{.dataDir = _settings.dataDir,
                               .privateKeyPath = _settings.storeKeyPath});
    _iosStore = std::make_unique<DesktopIosStore>(
        _queue, _overlays, *_clock,
        DesktopIosStoreSettings{.dataDir = _settings.dataDir,
                                .privateKeyPath = _settings.storeKeyPath,
                                .environment = _settings.iosStoreEnvironment});
    std::string shareDir = _settings.dataDir.empty()
                               ? std::string()
                               : (std::filesystem::path(_settings.dataDir) / "share").string();
    _helper = std::make_unique<DesktopHelper>(_queue, _overlays, shareDir, _settings.trace);

    if (auto signer = PurchaseSigner::fromPemFile(_settings.storeKeyPath)) {
        std::string pub = signer->publicKeyBase64();
        if (!_settings.receiptProductionUrl.empty())
            ReceiptService(pub, ReceiptEnvironment::Production)
                .mount(_http, _settings.receiptProductionUrl);
        if (!_settings.receiptSandboxUrl.empty())
            ReceiptService(pub, ReceiptEnvironment::Sandbox)
                .mount(_http, _settings.receiptSandboxUrl);
    }
}

Platform::~Platform() {
    // Nothing may answer into the game once it is being torn down.
    _http.cancelAll();
    _queue.clear();
}

void Platform::beginFrame() {
    _http.poll();
    _queue.pump();
}

void Platform::endFrame(bool headless) {
    if (!headless) return;
    const auto& s = _http.settings();
    _http.waitForInFlight(static_cast<int>(s.connectTimeoutMs + s.totalTimeoutMs));
}

}  // namespace engine::device
