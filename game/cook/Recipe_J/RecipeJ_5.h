#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/SwipeAction.h"

namespace game::cook {

class CustomAni;

// The sponge split in two on the board: the cutter runs, its sound looping, from the first
// vertical move of a touch anywhere until the finger lifts, and goes on where it paused at the
// next touch; the end of its animation parts the layers.
class RecipeJ_5 : public kit::KitStep {
  public:
    // The cutter's state: not started, started and paused, running again in this touch.
    enum CutFlag { NOT_STARTED = 0, PAUSED = 1, RUNNING = 2 };
    explicit RecipeJ_5(CookObj& cookObj);
    void destroy() override;

    std::shared_ptr<engine::display::Image> board;
    std::shared_ptr<engine::display::MovieClip> lower, upper, line;
    std::shared_ptr<CustomAni> cutter;
    std::shared_ptr<kit::SwipeAction> cut;
    int cutFlag() const { return _cutFlag; }

  protected:
    void drawScene() override;

  private:
    int _cutFlag = NOT_STARTED;
};

}  // namespace game::cook
