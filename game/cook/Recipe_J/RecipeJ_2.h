#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PourAction.h"

namespace game::cook {

// The bowl poured into the cake tin: the batter (or, for the ice-cream cake, the ice cream)
// grows in the tin from nothing to full size as the bowl empties.
class RecipeJ_2 : public kit::KitStep {
  public:
    static constexpr int ICECREAM_MENU = 4;
    struct Frames {
        int tin;
        int batter;  // -1: the ice cream fills the tin instead
    };
    // The tin and batter frames of a menu (menus 0 to 5; others as menu 0).
    static Frames framesOf(int menu);
    // The tin of a menu in `holder`: back, batter (raw, hidden), ice cream (hidden), rim at
    // (0, rimY); the oven shows the same tin.
    struct Tin {
        std::shared_ptr<engine::display::MovieClip> back, dough, rim;
        std::shared_ptr<engine::display::Image> iceCream;
    };
    static Tin drawTin(kit::KitStep& step, engine::display::Sprite& holder, int menu, float rimY);

    explicit RecipeJ_2(CookObj& cookObj);

    std::shared_ptr<engine::display::Sprite> holder;
    std::shared_ptr<engine::display::MovieClip> tin, dough, rim;
    std::shared_ptr<engine::display::Image> iceCream;
    std::shared_ptr<kit::PourAction> bowl;
    // The picture that fills.
    engine::display::DisplayObject* filling() const;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
