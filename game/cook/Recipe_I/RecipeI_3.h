#pragma once

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PourAction.h"

namespace game::cook {

// Milk poured into the eight cells of the ice tray, rising in all of them together; the step
// goes on to the cooler without the clear effect.
class RecipeI_3 : public kit::KitStep {
  public:
    static constexpr int CELLS = 8;
    // The top-left corner of cell i.
    static engine::Point cellAt(int i) {
        return {54.f + 95.f * static_cast<float>(i % 4), 445.f + 78.f * static_cast<float>(i / 4)};
    }
    // How far below its cell's top the milk lies at a share of the pour.
    static float milkY(double share) { return static_cast<float>(10 + 60 * (1 - share)); }

    explicit RecipeI_3(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> tray;
    std::vector<std::shared_ptr<engine::display::Sprite>> cells;
    std::vector<std::shared_ptr<engine::display::Image>> milk;
    std::shared_ptr<kit::PourAction> pour;

  protected:
    void drawScene() override;

  private:
    void fill(double share);
    bool _shown = false;
};

}  // namespace game::cook
