#pragma once

#include <memory>

#include "game/screens/GameScreen.h"

namespace game::cook {
class CookObj;
}
namespace game::objects::ani {
class CharAni;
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
    objects::ani::CharAni* heroine() const { return _char.get(); }

  private:
    std::shared_ptr<cook::CookObj> _cookObj;
    std::shared_ptr<objects::ani::CharAni> _char;  // shared: detached, never freed
};

}  // namespace game::screens
