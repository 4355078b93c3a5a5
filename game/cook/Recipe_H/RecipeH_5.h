#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DeepFryStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The fryer: oil poured in, the burner lit, the breaded cutlet of the menu dragged into the
// oil, fried by itself (100 ticks) and lifted out to the left.
class RecipeH_5 : public kit::DeepFryStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int MENUS = 4;
    explicit RecipeH_5(CookObj& cookObj);
    static std::string bubble(const std::string& lang);
    static Look look();

    // The frying piece of every menu (frames "panFMat" + menu) and the dragged items.
    std::array<std::shared_ptr<ChangeObj>, MENUS> fryMats{};
    std::array<std::shared_ptr<engine::display::MovieClip>, MENUS> vMat{};
    ChangeObj& frying() const;

    void destroy() override;

  protected:
    void drawContents() override;

  private:
    int _menu = 0;
};

}  // namespace game::cook
