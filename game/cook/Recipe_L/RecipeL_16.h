#pragma once

#include <array>
#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/StoveStep.h"

namespace game::cook {

// The meat filling in a frying pan: the burner lit, oil poured, garlic, meat and onion dragged
// in, oyster sauce and salt, and a turner stirred round 100 times.
class RecipeL_16 : public kit::StoveStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int ITEMS = 3;
    explicit RecipeL_16(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> oil, garlic, meat, onion, oyster, salt, meatMix;
    std::array<std::shared_ptr<engine::display::MovieClip>, ITEMS> vMat{};
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::StirAction> mix;

  protected:
    void drawContents() override;
    void drawTools() override;
    void startAct(const std::string& name) override;

  private:
    size_t _idx = 0;
};

}  // namespace game::cook
