#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace game {

// The plain scene the binary shows until the app shell is in place: a background and the
// title text.
class StartScene : public engine::display::Sprite {
  public:
    explicit StartScene(const std::string& lang = "en");
};

}  // namespace game
