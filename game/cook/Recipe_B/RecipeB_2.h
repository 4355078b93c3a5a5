#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PaintAction.h"
#include "game/cook/kit/ToolAction.h"

namespace game::cook {

// The sauce painted over the rolled sheet with the tongs (60 of its 64 cells), then the cheese
// grated on: the grater dragged onto the sheet and its block rubbed 200 times, the cheese
// showing as it is grated.
class RecipeB_2 : public kit::KitStep {
  public:
    static constexpr int SPARE_CELLS = 4;
    explicit RecipeB_2(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> board, dough, sauce, cheese, sauceTong;
    std::shared_ptr<kit::PaintAction> drawSauce;
    std::shared_ptr<kit::ToolAction> grater;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
