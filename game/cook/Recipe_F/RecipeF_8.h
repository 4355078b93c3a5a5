#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/SteamerStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The steamer of the sundae: the sundae put in, the lid dropped on, the burner lit, steamed by
// itself, the lid swiped off upwards and the steamed sundae taken out to the left.
class RecipeF_8 : public kit::SteamerStep {
  public:
    explicit RecipeF_8(CookObj& cookObj);

    std::shared_ptr<ChangeObj> sMat;  // the sundae in the steamer, raw to steamed
    std::shared_ptr<engine::display::MovieClip> mat;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
