#pragma once

#include <array>
#include <memory>

#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/MachineAction.h"
#include "game/cook/kit/SwipeAction.h"

namespace game::cook {

class CustomAni;

// The press machine: the meat dropped into its hopper, then three times the button held to
// press a strand out and the strand cut with the scissors by a move down across the line;
// the three portions land on the dish.
class RecipeL_15 : public kit::KitStep {
  public:
    static constexpr int PORTIONS = 3;
    // How far the hopper's meat sinks for each portion.
    static constexpr float SINK = 30;
    // Where the strand leaves the press: the nozzle on its left side.
    static constexpr engine::Point NOZZLE{142, 505};
    explicit RecipeL_15(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> dish, machine, meat, cutLine, hopperMeat, strandPic;
    std::array<std::shared_ptr<engine::display::Image>, PORTIONS> portions{};
    std::shared_ptr<engine::display::Sprite> hopper;
    std::shared_ptr<engine::display::MovieClip> button;
    std::shared_ptr<CustomAni> strand, scissors;
    std::shared_ptr<kit::DragInAction> mat;
    std::shared_ptr<kit::MachineAction> push;
    std::shared_ptr<kit::SwipeAction> cut;
    int idx() const { return _idx; }

    void destroy() override;

  protected:
    void drawScene() override;

  private:
    void sinkHopper(double seconds);
    void dressStrand();
    void followStrand();
    int _idx = 0;
    bool _pressed = false;
};

}  // namespace game::cook
