#pragma once

#include <memory>
#include <string>

#include "game/cook/Recipe_H/CutletTray.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"

namespace game::cook {

// The cutlet seasoned on its tray: salt and pepper shaken on (not for the cheese roll, menu
// 3), then the frying powder poured over it from its bag.
class RecipeH_2 : public kit::KitStep {
  public:
    static constexpr float POWDER_ALPHA = 0.7f;
    explicit RecipeH_2(CookObj& cookObj);
    // The bubble in a language ("ko", "ja", anything else English).
    static std::string bubble(const std::string& lang);

    CutletTray tray;
    std::shared_ptr<engine::display::Image> powderLayer;
    std::shared_ptr<kit::SprinkleAction> salt, pepper;
    std::shared_ptr<kit::PourAction> powder;

    void destroy() override;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
