#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/DesktopAdOru.h"
#include "engine/device/DesktopBilling.h"
#include "engine/device/DesktopDeviceId.h"
#include "engine/device/DesktopHelper.h"
#include "engine/device/DesktopInterstitialNetwork.h"
#include "engine/device/DesktopIosStore.h"
#include "engine/device/DesktopRewardedVideo.h"
#include "engine/device/DeviceEvents.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/Locale.h"
#include "engine/device/OverlayHost.h"
#include "engine/device/PluginQueue.h"
#include "engine/device/ReceiptService.h"
#include "engine/device/StandInAdSettings.h"
#include "engine/device/Trace.h"
#include "engine/device/WallClock.h"
#include "engine/net/HttpClient.h"

namespace engine::device {

struct PlatformSettings {
    std::string dataDir;  // application storage; the stand-ins keep their files here
    std::string lang;     // --lang: replaces the locale's language
    engine::net::HttpSettings http;
    std::string adId;          // fixed advertising id; empty: generated once and kept
    std::string storeKeyPath;  // PEM of the stand-in stores' RSA key (signs purchases)
    ReceiptEnvironment iosStoreEnvironment = ReceiptEnvironment::Production;
    // Where the stand-in receipt services answer, inside the HTTP client (empty: not served,
    // the addresses go to the network).
    std::string receiptProductionUrl;
    std::string receiptSandboxUrl;
    StandInAdSettings ads;
    bool display = false;  // a window exists: links open in the desktop's opener
    TraceSink trace;
    std::shared_ptr<WallClock> clock;  // null: the system clock
};

// Every device service and plug-in stand-in of one run, and the two frame calls the main
// loop makes: beginFrame (replies and plug-in events) and endFrame (headless runs wait for
// requests in flight, so a run does not depend on the server's speed).
class Platform {
  public:
    explicit Platform(PlatformSettings settings);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    void beginFrame();
    void endFrame(bool headless);

    engine::net::HttpClient& http() { return _http; }
    PluginQueue& plugins() { return _queue; }
    OverlayHost& overlays() { return _overlays; }
    DeviceEvents& events() { return _events; }
    Locale& locale() { return _locale; }
    LinkOpener& links() { return _links; }
    const WallClock& clock() const { return *_clock; }

    DesktopDeviceId& deviceId() { return *_deviceId; }
    DesktopAdOru& adOru() { return *_adOru; }
    DesktopInterstitialNetwork& interstitials() { return *_interstitials; }
    DesktopRewardedVideo& rewardedVideo() { return *_video; }
    DesktopBilling& billing() { return *_billing; }
    DesktopIosStore& iosStore() { return *_iosStore; }
    DesktopHelper& helper() { return *_helper; }

    const PlatformSettings& settings() const { return _settings; }

  private:
    PlatformSettings _settings;
    std::shared_ptr<WallClock> _clock;
    engine::net::HttpClient _http;
    PluginQueue _queue;
    OverlayHost _overlays;
    DeviceEvents _events;
    Locale _locale;
    LinkOpener _links;
    std::unique_ptr<DesktopDeviceId> _deviceId;
    std::unique_ptr<DesktopAdOru> _adOru;
    std::unique_ptr<DesktopInterstitialNetwork> _interstitials;
    std::unique_ptr<DesktopRewardedVideo> _video;
    std::unique_ptr<DesktopBilling> _billing;
    std::unique_ptr<DesktopIosStore> _iosStore;
    std::unique_ptr<DesktopHelper> _helper;
};

}  // namespace engine::device
