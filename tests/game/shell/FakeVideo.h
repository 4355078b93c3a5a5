#pragma once

#include <string>
#include <vector>

#include "engine/device/RewardedVideoNetwork.h"
#include "game/manager/AdMgr.h"

namespace game::testing {

// A rewarded-video network the test makes ready or not; a shown video is watched to its end.
class FakeVideo : public engine::device::RewardedVideoNetwork {
  public:
    void init(const std::string&) override {}
    bool isReady() const override { return ready; }
    void show() override {
        played.push_back(manager::AdMgr::getInstance().callType());
        completed.emit();
        closed.emit();
    }
    bool ready = false;
    std::vector<std::string> played;
};

}  // namespace game::testing
