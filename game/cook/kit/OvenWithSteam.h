#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/OvenTimerStep.h"

namespace game::cook::kit {

// The oven form whose opened door lets the steam out: the steam (FogAni "fog") drawn above
// the door and the panel at (230,305), started by the opening swipe after the member's
// onBaked (the dish's baked look), stopped with the step. With bakedAtOpen the baked look
// comes as "open" starts instead, before the door is swiped.
class OvenWithSteam : public OvenTimerStep {
  public:
    static constexpr float STEAM_X = 230, STEAM_Y = 305;
    std::shared_ptr<LoopProp> steam;
    // The dish turns baked as the door opens (before the steam).
    std::function<void()> onBaked;
    bool bakedAtOpen = false;

  protected:
    OvenWithSteam(CookObj& cookObj, std::string name);
    // The bubble "let's bake it in the oven" in the player's language.
    void showBakeBubble();
    void drawScene() override;
    void startOwnAct(const std::string& name) override;
    void destroy() override;
};

}  // namespace game::cook::kit
