#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DeepFryStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The deep fry of the battered pork: the burner lit, the oil poured, the batch dragged into
// the oil as eight pieces, fried by itself (100 ticks) and lifted out to the left as one batch.
class RecipeK_13 : public kit::DeepFryStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int PIECES = 8;
    static constexpr float OIL_SCALE = 1.4f;
    struct Place {
        float x, y, deg;
    };
    static const std::array<Place, PIECES>& places();
    static std::string bubble(const std::string& lang);

    explicit RecipeK_13(CookObj& cookObj);

    std::array<std::shared_ptr<FryObj>, PIECES> vFryMeat{};
    std::shared_ptr<engine::display::MovieClip> batch;

    void destroy() override;

  protected:
    void drawContents() override;
};

}  // namespace game::cook
