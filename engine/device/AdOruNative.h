#pragma once

#include <optional>
#include <string>

#include "engine/device/Signal.h"

namespace engine::device {

// The native side of the game's own ad plug-in: functions called by name and status
// reports (a code such as "INTERSTITIAL_CLOSED" and a level text).
class AdOruNative {
  public:
    struct Status {
        std::string code;
        std::string level;
    };

    virtual ~AdOruNative() = default;

    virtual void init(const std::string& appId) = 0;
    virtual void cacheInterstitial(const std::string& unitId,
                                   const std::optional<std::string>& testDevice) = 0;
    virtual std::string isInterstitial() = 0;  // "TRUE" when one is loaded
    virtual void showInterstitial() = 0;
    virtual std::string isVideo() = 0;  // "TRUE" when its own video is loaded

    // Banners, medium rectangles and the plug-in's own video: the game does not use them.
    virtual void initMedium(const std::string&, int, int, int, const std::optional<std::string>&) {}
    virtual void show(const std::string&, int, int, int, const std::optional<std::string>&) {}
    virtual void hide() {}
    virtual void showMedium(int, int) {}
    virtual void hideMedium() {}
    virtual void initVideo() {}
    virtual void loadVideo(const std::string&) {}
    virtual void showVideo() {}
    virtual void dispose() {}

    Signal<const Status&> status;
};

}  // namespace engine::device
