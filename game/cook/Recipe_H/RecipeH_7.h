#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/LidAction.h"
#include "game/cook/kit/StoveStep.h"

namespace game::cook {

// The curry pot: butter sliced in, onion, carrot and potato dragged in, curry powder and water
// poured, the burner lit, the lid dropped, the curry boiled by itself, the lid lifted.
class RecipeH_7 : public kit::StoveStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int ITEMS = 3;
    explicit RecipeH_7(CookObj& cookObj);
    static Look look();

    std::shared_ptr<engine::display::Image> butter, onion, carrot, potato, water, curry, curryMix,
        lid;
    std::array<std::shared_ptr<engine::display::MovieClip>, ITEMS> vMat{};
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::LidAction> close, open;
    std::shared_ptr<kit::AutoCookAction> boiling;

  protected:
    void drawContents() override;
    void drawTools() override;
    void startAct(const std::string& name) override;

  private:
    size_t _idx = 0;
};

}  // namespace game::cook
