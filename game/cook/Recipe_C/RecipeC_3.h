#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/OvenWithSteam.h"

namespace game::cook {

// The tin of raw cupcakes baked in the oven: door shut, 15:00 set and counted down, door
// opened on baked cupcakes (they turn baked at the opening swipe, under the door).
class RecipeC_3 : public kit::OvenWithSteam {
  public:
    explicit RecipeC_3(CookObj& cookObj);
    std::shared_ptr<engine::display::MovieClip> bread;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
