#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Geom.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/FinalPlatingStep.h"

namespace game::cook {

// A slice of the pie zoomed in on its dish, the menu's topping dragged onto it (none on the
// lemon and the meat pie), then the finish (and video) button.
class RecipeL_17 : public kit::FinalPlatingStep {
  public:
    static constexpr int MENUS = 6;
    // The menu's topping item and where it sits on the slice; none for menus 3 and 5. Out of
    // range: none.
    struct Topping {
        int item;
        engine::Point at;
    };
    static std::optional<Topping> topping(int menu);

    explicit RecipeL_17(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> dishClip, piece;
    std::array<std::shared_ptr<engine::display::MovieClip>, 4> vMat;
    std::shared_ptr<kit::DragInAction> addMat;

  protected:
    void drawPlate() override;
    void startOwnAct(const std::string& name) override;
};

}  // namespace game::cook
