#include "game/screens/InStreet.h"

#include "game/Game.h"

namespace game::screens {

void InStreet::initialize(int shopId) {
    StandInScreen::initialize(shopId);
    _game.showCustomPopup("topInter");
}

}  // namespace game::screens
