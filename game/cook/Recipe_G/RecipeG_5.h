#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/PanRoastStep.h"
#include "game/cook/kit/TapAction.h"

namespace game::cook {

// The frying pan of the sushi toppings: the ring lit and the pan oiled, then by menu the eel
// dragged in, glazed with teriyaki and sesame and roasted (1), the beef roasted (2), or the
// beaten egg poured and rolled by three taps (4). The eel and the beef are lifted out to the
// left; the rolled egg stays in the pan.
class RecipeG_5 : public kit::PanRoastStep {
  public:
    static constexpr int PIECES = 5, MASS = 2, CORNERS = 16, ROLLS = 3;
    // A food roasted in pieces: its body's radii.
    struct Food {
        double rx, ry;
    };
    // A menu's actions and the food it roasts (none: the omelette).
    struct Flow {
        std::vector<std::string> actions;
        std::optional<int> food;
    };
    static const std::vector<Food>& foods();
    // The menus that reach this step; any other menu has no flow.
    static std::optional<Flow> flow(int menu);

    explicit RecipeG_5(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> eggRoll, curMat;
    std::shared_ptr<engine::display::Image> sauce, sesame;
    // The pieces of both foods, built with the scene.
    std::vector<std::vector<std::shared_ptr<ChangeObj>>> vTRoast;
    std::shared_ptr<kit::SprinkleAction> sauceAct, sesameAct;
    std::shared_ptr<kit::PourAction> pourEgg;
    std::shared_ptr<kit::TapAction> rollEgg;

  protected:
    void drawContents() override;
    void drawScene() override;

  private:
    int _idx = -1;
};

}  // namespace game::cook
