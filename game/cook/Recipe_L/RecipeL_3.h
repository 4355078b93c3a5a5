#pragma once

#include <array>
#include <memory>

#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/SwipeAction.h"
#include "game/cook/kit/TapAction.h"

namespace game::cook {

// The rolled sheet laid in the pie tin, pressed in with one tap and pricked twenty times with
// the fork, each prick one hole of the crust in the table's order.
class RecipeL_3 : public kit::KitStep {
  public:
    static constexpr int HOLES = 20;
    // Where the holes of the lined crust stand, in the order they are pricked (the filling
    // step shows the pricked crust with the same table).
    static const std::array<engine::Point, HOLES>& holeTable();

    explicit RecipeL_3(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> frameB, frameF, dough, dough2, dough3, fork;
    std::array<std::shared_ptr<engine::display::Image>, HOLES> vWhole;
    std::shared_ptr<engine::display::MovieClip> vMat[1];
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::TapAction> press;
    std::shared_ptr<kit::SwipeAction> prick;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
