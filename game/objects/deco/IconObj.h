#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

namespace game::objects::deco {

// One icon of the sticker board: a selection background, hidden at first, and the icon's
// picture centred over it.
class IconObj : public engine::display::Sprite {
  public:
    explicit IconObj(const engine::render::Frame& picture);
    void setRec(bool on);
    bool rec() const { return _bg->visible(); }
    engine::display::Image& picture() const { return *_picture; }

  private:
    std::shared_ptr<engine::display::Image> _bg, _picture;
};

}  // namespace game::objects::deco
