#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/PotBoilStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The pot. Menu 0 boils the egg in salted water; menu 3 boils the leek into a broth under the
// lid, lifts the lid with a swipe up, takes the leek out and puts the fish-cake skewers in.
// Water goes in before the burner is lit, and rises 50 px while it fills.
class RecipeF_4 : public kit::PotBoilStep {
  public:
    // A menu's drag clips in order, the water's end frame and its actions.
    struct Flow {
        std::vector<int> clips;
        int waterEnd;
        std::vector<std::string> actions;
    };
    static Flow flowOf(int menu);

    explicit RecipeF_4(CookObj& cookObj);

    std::vector<std::shared_ptr<engine::display::MovieClip>> vMat;  // "potMat" 0..2
    std::vector<std::shared_ptr<engine::display::Image>> vInPot;    // egg, leek, skewers
    std::shared_ptr<ChangeObj> water;
    std::shared_ptr<engine::display::Image> salt;

  protected:
    void drawContents() override;

  private:
    Flow _flow;
    size_t _next = 0;
    int _now = 0;
};

}  // namespace game::cook
