#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/Recipe_L/RecipeL_3.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PourAction.h"

namespace game::cook {

// The filling laid into the pricked crust: the apple, pumpkin and meat fillings dragged onto
// the tin, the walnut, cherry and lemon fillings poured from their bowl or pot. One action.
class RecipeL_6 : public kit::KitStep {
  public:
    static constexpr int MENUS = 6;
    static constexpr int HOLES = RecipeL_3::HOLES;
    enum Filling { APPLE, WALNUT, CHERRY, LEMON, PUMPKIN, MEAT, FILLINGS };
    // What a menu does: its one action ("addMat", "walnut", "cherry", "lemon"), the item it
    // drags (0..2, -1 when it pours) and the filling it shows. An unknown menu reads as 0.
    struct Fill {
        const char* action;
        int item;
        Filling filling;
    };
    static Fill fillOf(int menu);
    explicit RecipeL_6(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> frameB, crust, frameF, rim;
    std::array<std::shared_ptr<engine::display::Image>, HOLES> vWhole{};
    std::array<std::shared_ptr<engine::display::Image>, FILLINGS> fillings{};
    std::array<std::shared_ptr<engine::display::MovieClip>, 3> vMat{};
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::PourAction> walnut, cherry, lemon;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
