#pragma once

#include <memory>

#include "game/cook/kit/OvenWithSteam.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The closed pie baked in the oven: the door swiped shut, the timer set to 15:00 and started,
// the baked look fading in over the first 3 s of the count down, the door swiped open on the
// steam.
class RecipeL_9 : public kit::OvenWithSteam {
  public:
    static constexpr int TOTAL_PROCESS = 3;
    static constexpr int BAKED = 6;  // the baked frames follow the six unbaked ones
    explicit RecipeL_9(CookObj& cookObj);

    std::shared_ptr<ChangeObj> pie;

  protected:
    void drawContents() override;
    void destroy() override;
};

}  // namespace game::cook
