/*
 * Shows one room item as a single image child and can drop that image's texture and fetch it
 * again. Both operations do nothing if there is no image or the texture is already in the wanted
 * state.
 */
#include "game/objects/deco/DecoObj.h"

#include <string>

#include "engine/display/Image.h"
#include "game/Assets.h"

namespace game::objects::deco {

DecoObj::DecoObj(int idx_, int cate, int frm) : idx(idx_), _cate(cate), _frm(frm) {
    setName("decoObj");
    addChild(std::make_shared<engine::display::Image>(Assets::getLumi2()->getFrame(frameName())));
}

// Category 3 and frame 12 give "deco3_120000".
std::string DecoObj::frameName() const {
    return "deco" + std::to_string(_cate) + "_" + std::to_string(_frm) + "0000";
}

void DecoObj::letGoOfPicture() {
    auto* img = numChildren() ? dynamic_cast<engine::display::Image*>(getChildAt(0)) : nullptr;
    if (!img || !img->frame().texture) return;
    auto frame = img->frame();
    // Only this copy of the frame loses its texture; its other fields go back unchanged.
    frame.texture.reset();
    img->setFrame(std::move(frame));
}

void DecoObj::takePictureBack() {
    auto* img = numChildren() ? dynamic_cast<engine::display::Image*>(getChildAt(0)) : nullptr;
    if (!img || img->frame().texture) return;
    img->setFrame(Assets::getLumi2()->getFrame(frameName()));
}

}  // namespace game::objects::deco
