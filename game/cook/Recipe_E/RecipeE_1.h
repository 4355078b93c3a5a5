#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/PaddleWorld.h"
#include "game/cook/kit/PaintAction.h"
#include "game/cook/kit/PhysicsRoastAction.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The bun on the square griddle: rub butter over the hot plate, then toast the top and the
// bottom half one after the other: drag it on, push it about with the turner until 100
// turner hits have toasted it (there is no toasting by itself), drag it off to the left.
class RecipeE_1 : public kit::KitStep {
  public:
    static constexpr int ROAST_TOTAL = 100;
    static constexpr int SOUND_EVERY = 30;

    explicit RecipeE_1(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> plate, front, butter;
    std::shared_ptr<engine::display::Image> butterLayer, turner;
    std::shared_ptr<kit::LoopProp> flame, boil, steam;
    std::shared_ptr<kit::PaddleWorld> physics;
    // Per half (0 top, 1 bottom): the dragged clip and the piece that toasts on the plate.
    std::vector<std::shared_ptr<engine::display::MovieClip>> breads;
    std::vector<std::shared_ptr<ChangeObj>> pieces;
    std::shared_ptr<kit::PaintAction> paint;
    std::vector<std::shared_ptr<kit::DragInAction>> drops;
    std::vector<std::shared_ptr<kit::PhysicsRoastAction>> roasts;
    std::vector<std::shared_ptr<kit::DragOutAction>> takeOffs;

  protected:
    void drawScene() override;
    void startAct(const std::string& name) override;
    void destroy() override;

  private:
    void drop(int half);
};

}  // namespace game::cook
