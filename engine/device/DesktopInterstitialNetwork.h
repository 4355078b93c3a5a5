#pragma once

#include <memory>

#include "engine/device/InterstitialNetwork.h"
#include "engine/device/OverlayHost.h"
#include "engine/device/PluginQueue.h"
#include "engine/device/StandInAdSettings.h"

namespace engine::device {

// Desktop interstitials: a load becomes ready some frames later; showing opens a full-screen
// overlay whose "close" button dismisses it.
class DesktopInterstitialNetwork : public InterstitialNetwork {
  public:
    DesktopInterstitialNetwork(PluginQueue& queue, OverlayHost& overlays,
                               StandInAdSettings settings = {});
    ~DesktopInterstitialNetwork() override;

    void setKeys(const std::string& bannerId, const std::string& interstitialId) override;
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return _ready; }
    void showInterstitial() override;

    Signal<> loaded;  // for the Android plug-in's status reports
    Signal<> shown;

    bool showing() const { return _overlay != nullptr; }
    void close();  // as the overlay's close button

  private:
    PluginQueue& _queue;
    OverlayHost& _overlays;
    StandInAdSettings _settings;
    bool _ready = false;
    bool _loading = false;
    int _loads = 0;
    std::shared_ptr<Overlay> _overlay;
    engine::core::Owner _life;
};

}  // namespace engine::device
