#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/OvenTimerStep.h"

namespace game::cook {

// The milk tray frozen in the cooler: in, the door shut, the timer set to 15:00 and run down,
// the door opened, the tray out.
class RecipeI_4 : public kit::OvenTimerStep {
  public:
    static constexpr int TOTAL_BAR = 5;
    explicit RecipeI_4(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> tray;

  protected:
    void drawScene() override;
    void drawContents() override;
};

}  // namespace game::cook
