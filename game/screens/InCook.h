#pragma once

#include <memory>

#include "engine/anim/ArmatureDisplay.h"
#include "game/screens/GameScreen.h"

namespace game::cook {
class CookObj;
}

namespace game::screens {

// The cooking screen: the shop's kitchen behind, the heroine large in front of it, and one
// cooking controller per visit, which runs the dish and leaves the screen itself.
class InCook : public GameScreen {
  public:
    explicit InCook(Game& game);
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;

    cook::CookObj* cookObj() const { return _cookObj.get(); }

  private:
    std::shared_ptr<cook::CookObj> _cookObj;
    std::shared_ptr<engine::anim::ArmatureDisplay> _char;
};

}  // namespace game::screens
