/*
 * Fills eight masked cells from one pour. The pour action reports its share to fill, which moves
 * all the milk pictures to the same height, so the cells cannot drift apart.
 */
#include "game/cook/Recipe_I/RecipeI_3.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"

namespace game::cook {

RecipeI_3::RecipeI_3(CookObj& cookObj) : KitStep(cookObj, "I_3") {
    setEnding(Ending::NextScene);
}

void RecipeI_3::drawScene() {
    _shown = false;
    auto atlas = Assets::getAtlasCook(cook().shopId());
    tray = picture(atlas, "cubeTray0000", 240, 540);
    cells.clear();
    milk.clear();
    for (int i = 0; i < CELLS; ++i) {
        auto cell = addChild(std::make_shared<engine::display::Sprite>());
        auto at = cellAt(i);
        cell->setPosition(at.x, at.y);
        cell->setTouchable(false);
        // The mask and the milk use the same frame: the mask stays still while the picture moves,
        // so milk lowered by y loses its bottom part and seems to stand lower in the cell.
        auto mask = std::make_shared<engine::display::Image>(atlas->getFrame("cubeTrayMilk0000"));
        cell->setMask(mask);
        auto m = cell->addChild(
            std::make_shared<engine::display::Image>(atlas->getFrame("cubeTrayMilk0000")));
        m->setTouchable(false);
        m->setVisible(false);
        cells.push_back(cell);
        milk.push_back(m);
    }
    pour = add<kit::PourAction>("milk");
    pour->maker = kit::KitParts::liquid(LiquidObj::MILK);
    pour->place = {380, 420};
    pour->onValue = [this](double v) { fill(v); };
    _actArr = {"milk"};
}

void RecipeI_3::fill(double share) {
    for (auto& m : milk) {
        if (!_shown) {
            m->setVisible(true);
            m->setY(70);
        }
        // The share sets the height directly: 0 gives 70, 0.5 gives 40 and 1 gives 10.
        m->setY(milkY(share));
    }
    _shown = true;
}

}  // namespace game::cook
