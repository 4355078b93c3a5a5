/*
 * Draws the breading tray and one cutlet per menu on the same spot, all hidden, and gives out the
 * one asked for. drawPieces has to run before piece, which dereferences the stored pointer.
 */
#include "game/cook/Recipe_H/CutletTray.h"

namespace game::cook {

void CutletTray::drawTray(kit::KitStep& step) {
    tray = step.picture(step.shopAtlas(), "tray0000", X, Y);
}

void CutletTray::drawPieces(kit::KitStep& step) {
    auto atlas = step.shopAtlas();
    for (int m = 0; m < MENUS; ++m) {
        auto p = step.addChild(
            std::make_shared<ChangeObj>(std::vector<std::vector<engine::render::Frame>>{
                atlas->getFrames("trayMat" + std::to_string(m)),
                {atlas->getFrame("traySalt0000")},
                {atlas->getFrame("trayPepper0000")}}));
        p->setPosition(X, Y);
        p->setTouchable(false);
        p->setVisible(false);
        pieces[static_cast<size_t>(m)] = p;
    }
}

// With four menus, both -1 and 4 give piece 0.
ChangeObj& CutletTray::piece(int menu) const {
    return *pieces[static_cast<size_t>(menu < 0 || menu >= MENUS ? 0 : menu)];
}

void CutletTray::destroy() {
    // The slots are null until drawPieces has filled them.
    for (auto& p : pieces)
        if (p) p->destroy();
}

}  // namespace game::cook
