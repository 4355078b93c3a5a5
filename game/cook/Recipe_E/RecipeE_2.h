#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The gridiron: light the burner, lay the menu's grill item on the bars, season it (menus 0
// and 1), let it grill by itself (100 ticks, 0.02 s apart) while it may be pushed about
// inside its box, then lift it off to the left.
class RecipeE_2 : public kit::GasRangeStep {
  public:
    static constexpr int ROAST_TOTAL = 100;
    static constexpr double TICK = 0.02;
    // Where the grill item may be pushed while it grills.
    static constexpr float MIN_X = 130, MAX_X = 350, MIN_Y = 420, MAX_Y = 560;

    explicit RecipeE_2(CookObj& cookObj);

    // The grill item of a menu (0, 1, 2); 0 for any other menu.
    static int itemOf(int menu);

    std::shared_ptr<engine::display::Image> gridiron;
    std::vector<std::shared_ptr<ChangeObj>> vRoastMat;
    std::vector<std::shared_ptr<engine::display::MovieClip>> vMat;
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::AutoCookAction> grill;
    std::shared_ptr<kit::DragOutAction> removeMat;
    ChangeObj* item() const { return vRoastMat[static_cast<size_t>(_idx)].get(); }

  protected:
    void drawScene() override;
    void startOwnAct(const std::string& name) override;

  private:
    void push(const engine::display::Touch& t);
    int _idx = 0;
};

}  // namespace game::cook
