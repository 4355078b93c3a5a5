#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/MenuPickAction.h"
#include "game/cook/kit/PaintAction.h"

namespace game::cook {

// One of six creams picked, then piped onto the baked cupcake by painting with the piping
// bag's nozzle. The choice is kept for the plating as the dish's "sauce".
class RecipeC_4 : public kit::KitStep {
  public:
    static constexpr int CREAMS = 6;
    static constexpr const char* SAUCE = "sauce";
    explicit RecipeC_4(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> cream, tong;
    std::shared_ptr<kit::MenuPickAction> menu;
    std::shared_ptr<kit::PaintAction> paint;
    int choice() const { return _choice; }

  protected:
    void drawScene() override;

  private:
    int _choice = 0;
};

}  // namespace game::cook
