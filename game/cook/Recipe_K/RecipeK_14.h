#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/cook/Recipe_K/ChineseWok.h"
#include "game/cook/kit/StirAction.h"

namespace game::cook {

class ChangeObj;

// The sweet and sour sauce: the burner lit, water poured, sugar and vinegar shaken, soy sauce
// and starch poured, a stir, carrot, cucumber, pineapple and onion dropped in, a second stir,
// sesame shaken.
class RecipeK_14 : public ChineseWok {
  public:
    static constexpr int TOTAL_BAR = 100;
    static std::vector<std::string> actionList();

    explicit RecipeK_14(CookObj& cookObj);

    std::shared_ptr<ChangeObj> tangsuWater;
    std::shared_ptr<engine::display::Image> sugar, carrot, cucumber, pine, onion, tangsu, sesame;
    std::shared_ptr<kit::StirAction> mix, mix2;
    // Ticks counted in the stir now running.
    int spinCnt() const;

    void destroy() override;

  protected:
    void drawContents() override;
    void drawTools() override;
};

}  // namespace game::cook
