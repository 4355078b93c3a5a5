#pragma once

#include <memory>
#include <vector>

#include "engine/display/Button.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

// The last step of every dish: an optional "showDish" (the member's `dish` shown and zoomed in
// from scale 1.5, alpha 0.5 and -15 degrees over 0.5 s with a back-out ease,
// SOUND_DECO_PUTDOWN 0.3 s in, the next action dishNextDelay (1 s) after the start; the bar shows
// full with showBarFull()), the shop's plating actions, then "showBtn": the finish button
// ("comBtn0000" ko, "comBtn0002" ja, "comBtn0001" otherwise; cooking interface atlas) at (420,700)
// and, only when a rewarded video is ready at that moment (AdMgr::hasVideoAd), the video button
// ("videoBtn000N" by the same rule) at (60,700), each popping in from scale 0.2 over 0.3 s
// (back-out) and taking taps 0.3 s later. Finish: both buttons hidden (untouchable, a fade to 0
// over 0.5 s after 0.5 s), the next action, SOUND_TOUCH; with the list empty the step ends with
// clearScene 0.5 s later, which pays the reward. Video: SOUND_TOUCH and the controller's offer
// "video_double", whose continuation does the same as the finish button; the buttons stay until it
// runs, and take no taps while the offer is open or the video's report is on its way. Both buttons
// and the continuation go through one finish: a second tap, or a continuation after the step
// finished or was torn down, does nothing.
class FinalPlatingStep : public KitStep {
  public:
    std::shared_ptr<engine::display::Button> comBtn, videoBtn;
    // The dish that "showDish" zooms in (the member's picture, hidden until then).
    std::shared_ptr<engine::display::DisplayObject> dish;
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    FinalPlatingStep(CookObj& cookObj, std::string name);
    void drawScene() override;
    void startOwnAct(const std::string& name) override;
    // The plating (the dish, its actions); put "showBtn" last in _actArr.
    virtual void drawPlate() {}
    // Shows the bar full (the model member does).
    void showBarFull();
    // How long after "showDish" begins the next action follows.
    double dishNextDelay = 1.0;
    // The plating's pictures, back to front, that keep still once placed: while they do, they
    // join the table's picture (drawPlate fills it; the buttons never join).
    std::vector<std::weak_ptr<engine::display::DisplayObject>> plated;

  private:
    void showDish();
    void showButtons();
    void finish();
    bool takesTaps() const;
    void hideButtons();
    bool _finished = false;
};

}  // namespace game::cook::kit
