#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/TapAction.h"

namespace game::cook {

// The top of the filled pie: eleven lattice strips laid by taps (apple), the menu's top dragged
// onto the tin (cherry, lemon, pumpkin, meat) or the walnut filling left open; then 100 glaze
// strokes of the brush over the crust.
class RecipeL_8 : public kit::KitStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int MENUS = 6;
    static constexpr int STRIPS = 11;
    // Where each lattice strip lies, in the order the taps lay them.
    static const std::array<engine::Point, STRIPS>& stripTable();
    // A menu's row: the filling shown, its actions, the drag item (none: -1) and the top it
    // lays. Out of range: none.
    struct Menu {
        const char* filling;
        std::vector<std::string> actions;
        int item;
        const char* top;
    };
    static std::optional<Menu> menu(int menu);

    explicit RecipeL_8(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> frameB, dough, frameF, rim, sauce, brush;
    // Apple, walnut, cherry, lemon, pumpkin, meat.
    std::array<std::shared_ptr<engine::display::Image>, MENUS> fillings;
    std::array<std::shared_ptr<engine::display::Image>, STRIPS> strips;
    // The tops of the cherry, lemon, pumpkin and meat pies.
    std::array<std::shared_ptr<engine::display::Image>, 4> tops;
    std::array<std::shared_ptr<engine::display::MovieClip>, 4> vMat;
    std::shared_ptr<kit::TapAction> lattice;
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::StirAction> glaze;
    std::deque<int> _matArr;
    int idx() const { return _idx; }

  protected:
    void drawScene() override;

  private:
    int _idx = 0;
};

}  // namespace game::cook
