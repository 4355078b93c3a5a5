#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/PotBoilStep.h"

namespace game::cook {

// The wide pot of the rice cakes: water poured, the burner lit (the water boils 1 s later),
// the four cut ingredients dropped in, the red sauce poured over them and the paddle stirred
// 200 times over the pot. Nothing comes out: the dish stays in the pot for the plating.
class RecipeF_3 : public kit::PotBoilStep {
  public:
    static constexpr int SPIN_TOTAL = 200;
    static constexpr int MATS = 4;

    explicit RecipeF_3(CookObj& cookObj);

    std::vector<std::shared_ptr<engine::display::MovieClip>> vMat;  // the drag clips
    std::vector<std::shared_ptr<engine::display::Image>> vMMat;     // what each becomes
    std::shared_ptr<engine::display::Image> sauce, water, broth, waterMix;
    int dropped() const { return _next; }

  protected:
    void drawContents() override;

  private:
    int _next = 0;
};

}  // namespace game::cook
