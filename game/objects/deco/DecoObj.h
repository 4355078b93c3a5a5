#pragma once

#include <string>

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
    // While the room is shown as one picture its item pictures are not drawn: the atlas's
    // texture is let go of (the size stays) and taken back, made anew if need be, before the
    // item shows again.
    void letGoOfPicture();
    void takePictureBack();

  private:
    std::string frameName() const;
    int _cate, _frm;
};

}  // namespace game::objects::deco
