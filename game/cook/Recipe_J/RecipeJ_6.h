#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PaintAction.h"

namespace game::cook {

// The layers: cream spread with the spoon on the lower sponge, the next sponge dragged onto
// the board; menus 3 to 5 add a smaller second tier the same way. The scene moves on to the
// next at once, without the clear effect.
class RecipeJ_6 : public kit::KitStep {
  public:
    static constexpr int DRAW_TOTAL = 60;
    static constexpr float SMALL = 0.8f;
    explicit RecipeJ_6(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> board;
    std::shared_ptr<engine::display::MovieClip> bottom, cream, top, smallBottom, smallCream,
        smallTop, carried, spoon;
    std::shared_ptr<kit::PaintAction> creamAct, creamSAct;
    std::shared_ptr<kit::DragInAction> addMatT, addMatSB, addMatST;

  protected:
    void drawScene() override;

  private:
    std::shared_ptr<kit::PaintAction> paint(const std::string& name, float scale,
                                            engine::Point guide,
                                            engine::display::DisplayObject* area,
                                            engine::display::DisplayObject* done);
    std::shared_ptr<kit::DragInAction> sponge(const std::string& name, float scale,
                                              engine::display::DisplayObject* layer);
};

}  // namespace game::cook
