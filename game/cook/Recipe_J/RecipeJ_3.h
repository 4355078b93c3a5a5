#pragma once

#include "game/cook/Recipe_J/RecipeJ_2.h"
#include "game/cook/kit/OvenWithSteam.h"

namespace game::cook {

// The sponge batter baked in its tin: door shut, 15:00 set and counted down, door opened on
// the baked sponge (the batter's next frame).
class RecipeJ_3 : public kit::OvenWithSteam {
  public:
    explicit RecipeJ_3(CookObj& cookObj);
    RecipeJ_2::Tin tin;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
