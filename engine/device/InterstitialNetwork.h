#pragma once

#include <string>

#include "engine/device/Signal.h"

namespace engine::device {

// The interstitial ad network (iOS build).
class InterstitialNetwork {
  public:
    virtual ~InterstitialNetwork() = default;
    virtual void setKeys(const std::string& bannerId, const std::string& interstitialId) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    Signal<> loadFailed;
    Signal<> dismissed;
    Signal<> presentFailed;  // shown while nothing was loaded
};

}  // namespace engine::device
