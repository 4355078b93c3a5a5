#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PaintAction.h"

namespace game::cook {

// The cream coat: the spoon moved over the stacked cake shows the coat wherever it passes;
// 60 of the 64 cells finish it and the whole coat shows.
class RecipeJ_7 : public kit::KitStep {
  public:
    static constexpr int DRAW_TOTAL = 60;
    static constexpr float SCALE = 10.f / 7.f;
    explicit RecipeJ_7(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> board;
    std::shared_ptr<engine::display::MovieClip> body, coat, spoon;
    std::shared_ptr<kit::PaintAction> creamAct;

    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
