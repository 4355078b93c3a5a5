#pragma once

#include <memory>

#include "engine/display/Button.h"
#include "game/screens/StandInScreen.h"
#include "game/ui/PopPhoto.h"

namespace game::screens {

// The dish decoration. Stand-in until the screen itself lands: its photo button captures the
// dish area and opens the photo card, as the real screen does.
class InDeco : public StandInScreen {
  public:
    static constexpr int CAPTURE_X = 40, CAPTURE_Y = 80, CAPTURE_W = 400, CAPTURE_H = 354;

    explicit InDeco(Game& game) : StandInScreen(game, {"InDeco", 0x6A4C9C, {"deco"}, -1, false}) {}
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;
    // The photo card calls it while it closes.
    void showCanvas() { ++_canvasShown; }
    void takePhoto();

    ui::PopPhoto* popPhoto() const { return _photo.get(); }
    engine::display::Button* photoBtn() const { return _photoBtn.get(); }
    int canvasShown() const { return _canvasShown; }

  private:
    std::shared_ptr<ui::PopPhoto> _photo;
    std::shared_ptr<engine::display::Button> _photoBtn;
    int _canvasShown = 0;
};

}  // namespace game::screens
