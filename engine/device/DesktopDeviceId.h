#pragma once

#include <string>

#include "engine/device/DeviceIdPlugin.h"
#include "engine/device/PluginQueue.h"

namespace engine::device {

struct DesktopDeviceIdSettings {
    std::string fixedId;      // a setting; empty: generated once and kept in the data dir
    bool answerNull = false;  // behave like a device that gives no advertising id
    std::string dataDir;      // where a generated id is kept; empty: this run only
    int delayFrames = 1;      // frames until the answer
};

// Desktop stand-in: the id is the setting, or a random one made once and kept.
class DesktopDeviceId : public DeviceIdPlugin {
  public:
    static constexpr const char* FILE_NAME = "standin.adid";

    DesktopDeviceId(PluginQueue& queue, DesktopDeviceIdSettings settings);
    void requestAdId(engine::core::LifeToken owner, Answer answer) override;

    static std::string randomId();  // UUID form

  private:
    std::string currentId();
    PluginQueue& _queue;
    DesktopDeviceIdSettings _settings;
    std::string _id;
    engine::core::Owner _life;
};

}  // namespace engine::device
