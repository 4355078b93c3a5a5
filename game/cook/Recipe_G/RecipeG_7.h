#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/TapAction.h"

namespace game::cook {

// The nigiri formed on the wooden board: the rice ball put down with the paddle, wasabi
// squeezed on from the tube, the menu's topping laid on, and three presses that shape it.
class RecipeG_7 : public kit::KitStep {
  public:
    static constexpr int TOTAL_BAR = 3;
    explicit RecipeG_7(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> board, wasabi, sauce, paddle;
    std::shared_ptr<engine::display::Sprite> sushiSp;
    std::shared_ptr<engine::display::MovieClip> fallRice, rice, sushiMat, mat;
    std::shared_ptr<kit::DragInAction> riceAct, wasabiAct, matAct;
    std::shared_ptr<kit::TapAction> tapAct;

  protected:
    void drawScene() override;

  private:
    std::shared_ptr<engine::display::MovieClip> clip(const std::string& prefix, float x, float y,
                                                     engine::display::DisplayObjectContainer* in);
    std::shared_ptr<kit::DragInAction> dragOn(const std::string& name,
                                              std::shared_ptr<engine::display::DisplayObject> item,
                                              engine::Point from, bool hintFromItem);
    void press(int frameBefore);
};

}  // namespace game::cook
