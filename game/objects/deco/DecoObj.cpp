#include "game/objects/deco/DecoObj.h"

#include <string>

#include "engine/display/Image.h"
#include "game/Assets.h"

namespace game::objects::deco {

DecoObj::DecoObj(int idx_, int cate, int frm) : idx(idx_), _cate(cate), _frm(frm) {
    setName("decoObj");
    const std::string name = "deco" + std::to_string(cate) + "_" + std::to_string(frm) + "0000";
    addChild(std::make_shared<engine::display::Image>(Assets::getLumi2()->getFrame(name)));
}

}  // namespace game::objects::deco
