#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/objects/NumObj.h"

namespace game::ui {

class PopPhoto;

// The photo card's contest button: the uploads left today out of the daily maximum; the
// first press of a photo enters it (or says none are left), later ones do nothing.
class UploadBtn : public engine::display::Sprite {
  public:
    static constexpr float PRESSED_SCALE = 0.95f;
    static constexpr float DIGIT_SCALE = 0.8f;

    explicit UploadBtn(PopPhoto* card);
    void init();
    void initEvent();
    void destroyEvent();
    void destroy();
    // A release while pressed.
    void act();

    bool ready() const { return _ready; }
    bool pressed() const { return _pressed; }
    objects::NumObj* leftNum() const { return _left.get(); }
    objects::NumObj* maxNum() const { return _max.get(); }
    engine::display::Image* enabledPic() const { return _on.get(); }
    engine::display::Image* disabledPic() const { return _off.get(); }

  private:
    PopPhoto* _card;
    std::shared_ptr<engine::display::Image> _on, _off;
    std::shared_ptr<objects::NumObj> _left, _max;
    uint64_t _touch = 0;
    bool _ready = false;
    bool _pressed = false;
};

}  // namespace game::ui
