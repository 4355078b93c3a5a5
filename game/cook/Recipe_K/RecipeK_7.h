#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/cook/Recipe_K/ChineseWok.h"
#include "game/cook/kit/PhysicsRoastAction.h"
#include "game/cook/kit/StirAction.h"

namespace game::cook {

class ChangeObj;

// The wok of the black bean sauce: the burner lit, oil poured, the meat fried as twenty loose
// pieces pushed by the ladle, carrot, potato, mushroom and garlic dropped in, black bean
// paste, sugar, oyster sauce and water, then the sauce stirred twice, before and after the
// starch; the stir's turning counter carries from the first stir into the second.
class RecipeK_7 : public ChineseWok {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int PIECES = 20;
    static constexpr int FADE_IN_MOVES = 50;
    // The meat pieces' places in the wok, one each.
    static const std::array<engine::Point, PIECES> MEAT_PLACES;
    static std::vector<std::string> actionList();

    explicit RecipeK_7(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> oil, carrot, potato, mushroom, garlic, chunjang, sugar,
        oyster, water;
    std::shared_ptr<ChangeObj> sauce;
    std::vector<std::shared_ptr<ChangeObj>> meat;
    std::shared_ptr<kit::PhysicsRoastAction> roastMat;
    std::shared_ptr<kit::StirAction> mix, mix2;

    void destroy() override;

  protected:
    void drawContents() override;
    void drawTools() override;
};

}  // namespace game::cook
