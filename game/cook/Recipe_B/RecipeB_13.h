#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/FinalPlatingStep.h"

namespace game::cook {

// The pizza of the menu zoomed onto its plate at once, then the finish and video buttons.
class RecipeB_13 : public kit::FinalPlatingStep {
  public:
    explicit RecipeB_13(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> plate;
    std::shared_ptr<engine::display::MovieClip> pizza;

  protected:
    void drawPlate() override;
    void startOwnAct(const std::string& name) override;
};

}  // namespace game::cook
