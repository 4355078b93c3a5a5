#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Owner.h"

namespace engine::device {

// The device-id plug-in: the advertising id, answered once per request, later.
class DeviceIdPlugin {
  public:
    using Answer = std::function<void(const std::optional<std::string>& id)>;
    virtual ~DeviceIdPlugin() = default;
    virtual void requestAdId(engine::core::LifeToken owner, Answer answer) = 0;
};

}  // namespace engine::device
