#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/StoveStep.h"

namespace game::cook {

// The double boiler: water poured into the pot, the burner lit, the bowl set into the pot,
// the chocolate poured into it and stirred smooth with the paddle.
class RecipeJ_8 : public kit::StoveStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    // The chocolate pot's type and the frame of the melted chocolate and its mixture.
    struct Chocolate {
        int potType;
        int frame;
    };
    // The ice-cream cake's chocolate is the second kind; every other menu melts the first.
    static Chocolate chocolate(int menu) { return menu == 4 ? Chocolate{1, 1} : Chocolate{0, 0}; }
    explicit RecipeJ_8(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> bowlFront;
    std::shared_ptr<engine::display::MovieClip> choco, mixture;
    std::shared_ptr<kit::PourAction> waterAct, chocoAct;
    std::shared_ptr<kit::StirAction> chocoMix;

  protected:
    void drawContents() override;
    void drawTools() override;
    void startOwnAct(const std::string& name) override;
};

}  // namespace game::cook
