#pragma once

#include <cstdint>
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

class UploadBtn;

// The photo card of the dish decoration screen: a camera flash, the photo dropping into a
// frame over the dimmed screen, and close, save, share and contest buttons. The screen builds
// one at each visit, calls init and then takePic with the picture, and destroy when it leaves.
class PopPhoto : public engine::display::Sprite {
  public:
    static constexpr int JPEG_QUALITY = 90;
    static constexpr double BUTTONS_AT = 1.5;

    explicit PopPhoto(screens::InDeco* screen = nullptr);
    void init();
    void takePic(const engine::media::Bitmap& picture);
    std::vector<uint8_t> getJpg() const;
    void destroy();

    // The buttons' work.
    void pressClose();
    void pressSave();
    void pressShare();

    bool armed() const { return _armed; }
    bool saveHearts() const { return _saveHearts; }
    bool shareHearts() const { return _shareHearts; }
    const std::optional<engine::media::Bitmap>& picture() const { return _picture; }
    UploadBtn* uploadBtn() const { return _upload.get(); }
    engine::display::Button* closeBtn() const { return _close.get(); }
    engine::display::Button* saveBtn() const { return _save.get(); }
    engine::display::Button* shareBtn() const { return _share.get(); }
    engine::display::Sprite* frame() const { return _frame.get(); }
    engine::display::Quad* flash() const { return _flash.get(); }
    engine::display::Image* photo() const { return _photo.get(); }

  private:
    void build();
    std::vector<engine::display::DisplayObject*> buttons() const;

    screens::InDeco* _screen;
    std::optional<engine::media::Bitmap> _picture;
    bool _saveHearts = false, _shareHearts = false;
    bool _armed = false;
    int64_t _lastSaveMs = 0;
    std::shared_ptr<engine::display::Quad> _flash;
    std::shared_ptr<engine::display::Sprite> _frame;
    std::shared_ptr<engine::display::Image> _photo;
    std::shared_ptr<engine::display::Button> _close, _save, _share;
    std::shared_ptr<UploadBtn> _upload;
};

}  // namespace game::ui
