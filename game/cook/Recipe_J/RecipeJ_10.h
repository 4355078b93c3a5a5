#pragma once

#include <array>
#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/OvenWithSteam.h"

namespace game::cook {

// Six pieces of steamed sweet potato roasted on a board in the oven: raw through the
// countdown, roasted when the door opens. The board is wider than the oven's opening, whose
// walls hide its ends: it shows only within the door's rectangle, so none of it peeks out
// round the shut door.
class RecipeJ_10 : public kit::OvenWithSteam {
  public:
    static constexpr int PIECES = 6;
    // Where piece i lies on the board (the holder's own coordinates).
    static engine::Point pieceAt(int i);

    explicit RecipeJ_10(CookObj& cookObj);
    std::array<std::shared_ptr<engine::display::MovieClip>, PIECES> potatoes;

  protected:
    void drawScene() override;
    void drawContents() override;
};

}  // namespace game::cook
