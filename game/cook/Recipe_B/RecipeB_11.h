#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/OvenTimerStep.h"

namespace game::cook {

// The topped pizza baked in the oven: the door swiped shut, the timer set to 15:00 and
// started, the count down watched, the door swiped open on the steam.
class RecipeB_11 : public kit::OvenTimerStep {
  public:
    explicit RecipeB_11(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> pizza;
    std::shared_ptr<kit::LoopProp> steam;

  protected:
    void drawScene() override;
    void drawContents() override;
    void destroy() override;
};

}  // namespace game::cook
