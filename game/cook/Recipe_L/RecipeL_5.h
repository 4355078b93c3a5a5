#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/StoveStep.h"

namespace game::cook {

// The fruit filling in a pot on the range: by menu the butter melted by itself, sugar, the
// fruit dragged in, starch, cinnamon, an egg or a lemon, and a plain stir of 100 moves. A
// layer shown for the first time goes to the top of the pot, but the starch keeps its place
// and the lemon juice slips in under the lemons.
class RecipeL_5 : public kit::StoveStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int ITEMS = 3;
    // The actions of a menu (0 apple, 2 cherry, 3 lemon); empty for the others.
    static std::vector<std::string> actionsOf(int menu);
    // The fruit a menu drags in (0 apples, 1 cherries, 2 lemons); -1 for the others.
    static int itemOf(int menu);
    explicit RecipeL_5(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> butter, butter2, bSugar, starch, apple, cinnamon,
        appleMix, cherry, eggLayer, sugar, cherryMix, lemon, lemonL;
    std::shared_ptr<engine::display::MovieClip> lemonMix;
    std::array<std::shared_ptr<engine::display::MovieClip>, ITEMS> vMat{};
    std::shared_ptr<kit::AutoCookAction> boiling;
    std::shared_ptr<kit::StirAction> appleStir, cherryStir, lemonStir;

    void destroy() override;

  protected:
    void drawContents() override;
    void drawTools() override;

  private:
    std::shared_ptr<kit::StirAction> fillingStir(const std::string& name,
                                                 engine::display::DisplayObject* filling);
};

}  // namespace game::cook
