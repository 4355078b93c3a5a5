#pragma once

#include "engine/display/Sprite.h"

namespace game::objects::deco {

// One room item placed in (or previewed in) the room: its record idx (-100 for a preview),
// its category and frame, and its picture from the room-item atlas.
class DecoObj : public engine::display::Sprite {
  public:
    static constexpr int PREVIEW_IDX = -100;
    DecoObj(int idx, int cate, int frm);
    int idx;
    int cate() const { return _cate; }
    int frm() const { return _frm; }
    bool isPreview() const { return idx == PREVIEW_IDX; }

  private:
    int _cate, _frm;
};

}  // namespace game::objects::deco
