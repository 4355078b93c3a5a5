#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/SteamerStep.h"

namespace game::cook {

// The pumpkin steamed: dragged into the steamer, the lid dropped on by itself, the burner lit,
// 100 steaming ticks by themselves, the lid lifted by a swipe up. Nothing is taken out.
class RecipeL_12 : public kit::SteamerStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    explicit RecipeL_12(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> sPotato;
    std::shared_ptr<engine::display::MovieClip> pumpkin;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
