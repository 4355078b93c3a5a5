#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/media/Bitmap.h"

namespace game::screens {
class InDeco;
}

namespace game::ui {

// The photo card. Stand-in until the card itself lands: it shows the picture over a dimmed
// screen with a close button, and closing hands the canvas back to the decoration screen.
class PopPhoto : public engine::display::Sprite {
  public:
    static constexpr float PHOTO_X = 40, PHOTO_Y = 150;

    explicit PopPhoto(screens::InDeco* screen);
    // Up, still transparent, taking every touch.
    void init();
    // Keeps its own copy of the picture and shows it.
    void takePic(const engine::media::Bitmap& picture);
    // The kept picture as JPEG of quality 90 (empty without one).
    std::vector<uint8_t> getJpg() const;
    void destroy();
    // The close button's press.
    void close();

    const std::optional<engine::media::Bitmap>& picture() const { return _picture; }
    engine::display::Button* closeButton() const { return _close.get(); }

  private:
    void build();

    screens::InDeco* _screen;
    bool _built = false;
    std::optional<engine::media::Bitmap> _picture;
    std::shared_ptr<engine::display::Quad> _shade;
    std::shared_ptr<engine::display::Image> _photo;
    std::shared_ptr<engine::display::Button> _close;
};

}  // namespace game::ui
