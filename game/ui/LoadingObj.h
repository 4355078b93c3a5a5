#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace game::ui {

// The two covers over every screen, popup and the message dialog: the loading picture of a
// screen change (gone 1.3 s after it rose) and the network cover, a faint shade with a turning
// arrow that takes every touch while a server request runs. The network cover keeps no count.
class LoadingObj : public engine::display::Sprite {
  public:
    static constexpr double FADE_IN = 0.15;
    static constexpr double FADE_OUT_AT = 1.2;
    static constexpr double GONE_AT = 1.3;
    static constexpr float ARROW_TURN = -0.2f;

    LoadingObj();

    void showInterload();
    void hideInterload();
    void showMk();
    void hideMk();

    bool interloadShown() const { return _picture->visible(); }
    float interloadAlpha() const { return _picture->alpha(); }
    bool mkShown() const { return _shade->visible(); }
    const engine::display::Image& arrow() const { return *_arrow; }

  private:
    std::shared_ptr<engine::display::Image> _picture;
    std::shared_ptr<engine::display::Quad> _shade;
    std::shared_ptr<engine::display::Image> _arrow;
    uint64_t _turnListener = 0;
};

}  // namespace game::ui
