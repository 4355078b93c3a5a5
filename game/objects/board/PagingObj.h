#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace game::objects::board {

// One page button of the board's strip: its page number from 0, shown plus 1.
class PagingObj : public engine::display::Sprite {
  public:
    explicit PagingObj(int page);
    void active(bool on);
    bool isActive() const { return _clip->currentFrame() == 1; }
    int idx() const { return _idx; }
    const engine::display::TextField& label() const { return *_text; }

  private:
    int _idx;
    std::shared_ptr<engine::display::MovieClip> _clip;
    std::shared_ptr<engine::display::TextField> _text;
};

}  // namespace game::objects::board
