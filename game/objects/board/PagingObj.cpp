/*
 * Shows one page button, whose clip holds the inactive look on frame 0 and the active one on frame
 * 1; isActive reads that frame back, so no separate flag is kept.
 */
#include "game/objects/board/PagingObj.h"

#include <string>

#include "game/Assets.h"

namespace game::objects::board {

PagingObj::PagingObj(int page) : _idx(page) {
    auto atlas = Assets::getBoard();
    auto frames = atlas->getFrames("pagingBtn");
    // Ensures the clip gets at least one frame.
    if (frames.empty()) frames.push_back(atlas->getFrame("pagingBtn0000"));
    _clip = addChild(std::make_shared<engine::display::MovieClip>(frames, 0));
    _clip->gotoAndStop(0);
    _text = addChild(std::make_shared<engine::display::TextField>(24, 20, std::to_string(page + 1),
                                                                  "Verdana", 14, 0xFFFFFF, false));
    _text->setPosition(7, 11);
    _text->setTouchable(false);
}

void PagingObj::active(bool on) {
    _clip->gotoAndStop(on ? 1 : 0);
}

}  // namespace game::objects::board
