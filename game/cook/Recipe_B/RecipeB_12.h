#pragma once

#include <array>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/SwipeAction.h"

namespace game::cook {

// The baked pizza cut with the wheel in four cuts (0, 90, -45 and 45 degrees about
// (240,514)): each cut's wheel moves only along its axis, 100 quick strokes fade its mark in.
class RecipeB_12 : public kit::KitStep {
  public:
    static constexpr int TOTAL_CUT = 4;
    static constexpr int TOTAL_BAR = 100;
    static constexpr float STROKE = 2;  // a stroke is a move past this on each tested axis
    struct Cut {
        double deg;
        engine::Point mark, pivot, start, guide;
    };
    static const std::array<Cut, TOTAL_CUT>& cuts();

    explicit RecipeB_12(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> pizza;
    std::shared_ptr<engine::display::Image> line;
    std::array<std::shared_ptr<engine::display::Image>, TOTAL_CUT> vCutMark, vCutter;
    std::array<std::shared_ptr<kit::SwipeAction>, TOTAL_CUT> cutActs;
    int strokes() const { return _cutCnt; }

  protected:
    void drawScene() override;

  private:
    int _cutCnt = 0;
};

}  // namespace game::cook
