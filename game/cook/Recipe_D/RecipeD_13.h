#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/FinalPlatingStep.h"

namespace game::cook {

// The pasta on its plate: the menu's pasta zooms in half a second after the step starts, then
// the finish (and video) button.
class RecipeD_13 : public kit::FinalPlatingStep {
  public:
    explicit RecipeD_13(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> plate;
    std::shared_ptr<engine::display::MovieClip> pasta;

  protected:
    void drawPlate() override;
    void startOwnAct(const std::string& name) override;
};

}  // namespace game::cook
