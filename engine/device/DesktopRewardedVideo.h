#pragma once

#include <memory>

#include "engine/device/OverlayHost.h"
#include "engine/device/PluginQueue.h"
#include "engine/device/RewardedVideoNetwork.h"
#include "engine/device/StandInAdSettings.h"

namespace engine::device {

// Desktop rewarded videos: after init a video loads in some frames; showing opens an overlay
// with "watch" (to the end) and "close" (early). The next video loads after each close.
class DesktopRewardedVideo : public RewardedVideoNetwork {
  public:
    DesktopRewardedVideo(PluginQueue& queue, OverlayHost& overlays,
                         StandInAdSettings settings = {});
    ~DesktopRewardedVideo() override;

    void init(const std::string& gameId) override;
    bool isReady() const override { return _ready; }
    void show() override;

    bool playing() const { return _overlay != nullptr; }
    void watchToEnd();
    void closeEarly();

  private:
    void load();
    void finish(bool watched);
    PluginQueue& _queue;
    OverlayHost& _overlays;
    StandInAdSettings _settings;
    bool _started = false;
    bool _ready = false;
    bool _loading = false;
    int _loads = 0;
    std::shared_ptr<Overlay> _overlay;
    engine::core::Owner _life;
};

}  // namespace engine::device
