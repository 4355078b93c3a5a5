#pragma once

#include <string>

#include "engine/display/Image.h"

namespace game::util {

// An image that shows its placeholder until a picture read from an address arrives, drawn at
// the size its caller gave it; it can load again and again, and a later load replaces one
// still running. A failed read changes nothing; a read that ends after disposal is dropped.
class LoadImage : public engine::display::Image {
  public:
    explicit LoadImage(engine::render::Frame placeholder);
    void load(const std::string& address);
    // Drops the picture shown or still loading and shows the placeholder at the same size.
    void clear(engine::render::Frame placeholder);
    // A picture of its own has arrived.
    bool loaded() const { return _loaded; }

  private:
    uint64_t _channel = 0;
    bool _loaded = false;
};

}  // namespace game::util
