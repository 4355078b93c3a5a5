#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {

// The plain container.
class Sprite : public DisplayObjectContainer {
  public:
    Sprite() = default;
};
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine::display
