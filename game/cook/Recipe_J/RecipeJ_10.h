#pragma once

#include <array>
#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/OvenWithSteam.h"

namespace game::cook {

// Six pieces of steamed sweet potato roasted on a board in the oven: raw through the
// countdown, roasted when the door opens.
class RecipeJ_10 : public kit::OvenWithSteam {
  public:
    static constexpr int PIECES = 6;
    // Where piece i lies on the board (the holder's own coordinates).
    static engine::Point pieceAt(int i);

    explicit RecipeJ_10(CookObj& cookObj);
    std::array<std::shared_ptr<engine::display::MovieClip>, PIECES> potatoes;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
