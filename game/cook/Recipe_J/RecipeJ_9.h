#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/SteamerStep.h"

namespace game::cook {

// The sweet potatoes steamed: put into the steamer, the lid on, the burner lit, the bar
// filling by itself, the lid lifted and the potatoes taken out to the left.
class RecipeJ_9 : public kit::SteamerStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    explicit RecipeJ_9(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> potatoes;
    std::shared_ptr<engine::display::MovieClip> carried;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
