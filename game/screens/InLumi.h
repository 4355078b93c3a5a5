#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "game/screens/GameScreen.h"

namespace game::objects::lumi {
class DecoBoard;
}

namespace game::screens {

// The dress-up screen: the shared room with touch editing, the heroine, the item board and
// a back button. Leaving it uploads the heroine's thumbnail with the shop's outfit and room.
class InLumi : public GameScreen {
  public:
    static constexpr float BACK_X = 5, BACK_Y = 90, BACK_HIDDEN_X = -80;
    explicit InLumi(Game& game);
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;
    void visibleBackBtn(bool show);
    // The back button's work.
    void goBack();
    objects::lumi::DecoBoard* board() const { return _board.get(); }
    engine::display::Image* backBtn() const { return _back.get(); }

  private:
    std::shared_ptr<objects::lumi::DecoBoard> _board;
    std::shared_ptr<engine::display::Image> _back;
    bool _leaving = false;
};

}  // namespace game::screens
