#pragma once

#include <array>
#include <memory>

#include "game/cook/kit/KitStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The tray of the breading steps: "tray0000" and one cutlet of each menu on it, a ChangeObj of
// the menu's "trayMat" frames (0 seasoned, 1 out of the egg, 2 crumbed) with the salt
// "traySalt0000" and pepper "trayPepper0000" sprinkles as overlays 0 and 1, all at (240,530).
struct CutletTray {
    static constexpr float X = 240, Y = 530;
    static constexpr int MENUS = 4;
    std::shared_ptr<engine::display::Image> tray;
    std::array<std::shared_ptr<ChangeObj>, MENUS> pieces{};

    void drawTray(kit::KitStep& step);
    void drawPieces(kit::KitStep& step);
    // The menu's piece (menus out of range take the first).
    ChangeObj& piece(int menu) const;
    void destroy();
};

}  // namespace game::cook
