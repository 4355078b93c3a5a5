#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/SwipeAction.h"

namespace game::cook {

// Two fish-cake sheets threaded onto skewer sticks, each by one quick downward swipe on the
// sheet (a single move of more than 5 px down); between them the first skewer slides away and
// a fresh stick comes in. It hands straight on to the next step, without the clear effect.
class RecipeF_10 : public kit::KitStep {
  public:
    static constexpr float SWIPE_OVER = 5;

    explicit RecipeF_10(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> stick;
    std::vector<std::shared_ptr<engine::display::Image>> vOden;     // threaded, on the stick
    std::vector<std::shared_ptr<engine::display::MovieClip>> vMat;  // the sheets to thread
    std::shared_ptr<kit::SwipeAction> addMat;

  protected:
    void drawScene() override;
    void startOwnAct(const std::string& name) override;

  private:
    std::vector<int> _matArr;
    int _now = 0;
};

}  // namespace game::cook
