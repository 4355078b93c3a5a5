#pragma once

#include "engine/device/AdOruNative.h"
#include "engine/device/DesktopInterstitialNetwork.h"

namespace engine::device {

// Desktop stand-in of the game's own ad plug-in. Interstitials behave as the desktop
// interstitial network's; its own video is only ever reported loaded (it is never shown).
class DesktopAdOru : public AdOruNative {
  public:
    DesktopAdOru(PluginQueue& queue, OverlayHost& overlays, StandInAdSettings settings = {});

    void init(const std::string& appId) override;
    void cacheInterstitial(const std::string& unitId,
                           const std::optional<std::string>& testDevice) override;
    std::string isInterstitial() override;
    void showInterstitial() override;
    std::string isVideo() override { return _videoLoaded ? "TRUE" : "FALSE"; }

    DesktopInterstitialNetwork& interstitials() { return _net; }

  private:
    void report(std::string code, std::string level = {});
    PluginQueue& _queue;
    StandInAdSettings _settings;
    bool _videoLoaded = false;
    DesktopInterstitialNetwork _net;
    engine::core::Owner _life;
};

}  // namespace engine::device
