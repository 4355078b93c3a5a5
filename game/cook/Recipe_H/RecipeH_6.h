#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/PanRoastStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The pork cutlet's side in the frying pan: the burner lit, oil poured, the ingredient dragged
// in as three pieces that the turner pushes about while they roast, and lifted out.
class RecipeH_6 : public kit::PanRoastStep {
  public:
    static constexpr int PIECES = 3, MASS = 2, CORNERS = 16;
    // The bundles' bodies are their pictures' size: dropped together in the pan's middle they
    // part within its floor, where larger bundles were thrown against the walls, which lie
    // outside the drawn floor.
    static constexpr double RX = 24, RY = 50;
    explicit RecipeH_6(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> vMat;
    std::vector<std::shared_ptr<ChangeObj>> vTRoast;

  protected:
    void drawContents() override;
    void drawScene() override;
};

}  // namespace game::cook
