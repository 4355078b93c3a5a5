#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/FinalPlatingStep.h"
#include "game/cook/kit/MenuPickAction.h"

namespace game::cook {

// The nigiri served on its dish: asked whether it gets a laver band (yes: the strip dragged
// onto the dish), one of six extra toppings picked from the cards, then the finish (and video)
// button.
class RecipeG_8 : public kit::FinalPlatingStep {
  public:
    static constexpr int CARDS = 6;
    // The question in the game's language.
    static std::string question();
    explicit RecipeG_8(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> plate, sushiRice, sushiLaver, laver;
    std::shared_ptr<engine::display::MovieClip> sushiMat, sushiTopping;
    std::shared_ptr<kit::MenuPickAction> yesNo, menu;
    std::shared_ptr<kit::DragInAction> laverAct;

  protected:
    void drawPlate() override;
};

}  // namespace game::cook
