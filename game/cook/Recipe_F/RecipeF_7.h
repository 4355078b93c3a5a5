#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DeepFryStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The fryer of the fried food: oil poured (the oil grows with each share), the burner lit,
// the battered piece dropped into the oil, fried by itself and lifted out to the left.
class RecipeF_7 : public kit::DeepFryStep {
  public:
    explicit RecipeF_7(CookObj& cookObj);

    // The piece in the oil (battered to fried) and the one that is dragged.
    std::shared_ptr<ChangeObj> fMat;
    std::shared_ptr<engine::display::MovieClip> mat;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
