#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/PotBoilStep.h"

namespace game::cook {

// The mussels of the mussel pasta: light the burner, fill the pot, drop the mussels in with a
// splash; each opens by itself two to four seconds later, and five seconds after the drop
// they are lifted out to the left.
class RecipeD_3 : public kit::PotBoilStep {
  public:
    struct Shell {
        float x, y, deg;
    };
    static constexpr int MUSSELS = 8;
    static const std::array<Shell, MUSSELS>& shells();
    // Between the drop and the lift-out: every mussel has opened by then.
    static constexpr double COOK_WAIT = 5;

    explicit RecipeD_3(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> water, frontWater;
    // The mussels and the front water, hidden together while the food is lifted.
    std::shared_ptr<engine::display::Sprite> inPot;
    std::vector<std::shared_ptr<engine::display::MovieClip>> mussels;
    std::shared_ptr<engine::display::MovieClip> mat;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
