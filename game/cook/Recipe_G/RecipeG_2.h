#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SteamerStep.h"

namespace game::cook {

// The rice pot: the washed rice poured in from its bowl, the lid closing by itself, the burner
// lit, the rice boiling by itself with the steam valve rocking, the lid opening by itself on
// the cooked rice.
class RecipeG_2 : public kit::SteamerStep {
  public:
    static constexpr int TOTAL_BAR = 400;
    static constexpr float RICE_TOP = 400, RICE_DROP = 60;
    explicit RecipeG_2(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> rice, cock;
    std::shared_ptr<engine::display::Image> water;
    std::shared_ptr<kit::LoopProp> fogAni;
    std::shared_ptr<kit::PourAction> bowl;
    std::shared_ptr<kit::AutoCookAction> boilAct;

  protected:
    void drawContents() override;
    void nextAct() override;
};

}  // namespace game::cook
