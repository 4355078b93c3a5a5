#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/PotBoilStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The noodles boiled in the pan on the range: water poured, the burner lit (the water boils),
// the raw noodles dropped in, boiled by themselves and lifted out to the left.
class RecipeK_3 : public kit::PotBoilStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    // The item's start place and the limit of the lift-out.
    static constexpr engine::Point ITEM_AT{400, 354};
    static constexpr float OUT_X = 120;

    explicit RecipeK_3(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> panH, water;
    std::shared_ptr<ChangeObj> noodle;
    std::shared_ptr<engine::display::MovieClip> mat;

    void destroy() override;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
