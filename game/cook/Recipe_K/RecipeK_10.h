#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/Recipe_K/ChineseWok.h"
#include "game/cook/kit/StirAction.h"

namespace game::cook {

// The fried-rice wok: the burner lit, oil poured, the beaten egg poured and scrambled with the
// turner, rice, carrot and shrimp dropped in, salt, oyster sauce, pepper and sesame oil, then
// everything stirred with the ladle into fried rice; the turning counter of the first stir
// carries into the second.
class RecipeK_10 : public ChineseWok {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int EGG_FRAMES = 6;
    static std::vector<std::string> actionList();
    // The egg's frame after `ticksBefore` counted moves of the scramble.
    static int eggFrame(int ticksBefore);

    explicit RecipeK_10(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> oil, rice, carrot, shrimp, salt, oyster, pepper,
        friedRice;
    std::shared_ptr<engine::display::MovieClip> egg;
    std::shared_ptr<kit::StirAction> eggMix, riceMix;

  protected:
    void drawContents() override;
    void drawTools() override;
};

}  // namespace game::cook
