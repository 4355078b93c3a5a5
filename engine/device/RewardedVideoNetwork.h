#pragma once

#include <string>

#include "engine/device/Signal.h"

namespace engine::device {

// The rewarded-video network: a video watched to the end reports completed, then closed; one
// closed early reports closed alone.
class RewardedVideoNetwork {
  public:
    virtual ~RewardedVideoNetwork() = default;
    virtual void init(const std::string& gameId) = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;  // nothing happens when no video is ready

    Signal<> loaded;
    Signal<> completed;
    Signal<> closed;
};

}  // namespace engine::device
