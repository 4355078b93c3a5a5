#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/PotBoilStep.h"

namespace game::cook {
class ChangeObj;
}

namespace game::cook {

// The clams of the bongolae: light the burner, fill the pot, drop the clams in with a splash,
// salt the water, turn the clams with the tongs (a steady turn in one direction counts; the
// clams open as they turn) and lift them out to the left.
class RecipeD_8 : public kit::PotBoilStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    explicit RecipeD_8(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> water, saltPile;
    std::shared_ptr<ChangeObj> clams;
    std::shared_ptr<engine::display::MovieClip> mat;
    std::shared_ptr<kit::StirAction> tongs;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
