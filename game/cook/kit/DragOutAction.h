#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/KitAction.h"

namespace game::cook::kit {

// "removeMat" and its variants: the cooked food dragged out of its vessel to the left.
// Takes: the vessel's picture (the touch surface), the item that follows the finger, the piece
// that lies in the vessel, the limit (item left of `limitX`, optionally between minY and
// maxY) and the drag guide (as a rule (140,430) at 205 degrees). onStart shows the item's
// cooked frame; a touch-down shows the item at the finger, hides the piece and plays SOUND_TOUCH; a
// release past the limit sends the item away to the left, fades it, calls onOut and the next action
// follows 0.5 s later; any other release hides the item, shows the piece and the guide again
// and calls onBack (a splash, a sound).
class DragOutAction : public KitAction, public Hinted {
  public:
    engine::display::DisplayObject* vessel = nullptr;
    std::shared_ptr<engine::display::DisplayObject> item;
    engine::display::DisplayObject* piece = nullptr;
    float limitX = 120;
    std::optional<float> minY, maxY;
    engine::Point guide{140, 430};
    double guideDeg = 205;
    double nextDelay = 0.5;
    // Out: where the item glides (unset: 300 px further left) over outTime, and its fade.
    std::optional<engine::Point> outTo;
    double outTime = 0.5, fadeDelay = 0, fadeTime = 0.5;
    // Back: how long after the guide shows again.
    double guideAgainDelay = 0;
    // At the touch-down (empty: none).
    std::string touchSound;
    std::function<void()> onStart, onGrab, onOut, onBack;
    // The player's stroke, where the hand's own stroke does not begin on the vessel or does
    // not reach the limit (empty: the hand's); published while the vessel waits for it.
    std::vector<engine::Point> stroke;

    DragOutAction();
    std::optional<GestureHint> hint() const override;

    // The band a food on a griddle or gridiron leaves through: x < 100 and 200 <= y <= 550; it
    // glides to (70, 354) over 0.2 s and fades over 0.5 s, `fadeAfter` into the glide.
    void setLeftBand(double fadeAfter);

    void start(KitStep& step) override;
    void stop() override;

  private:
    bool out() const;
    KitStep* _step = nullptr;
    bool _done = false;
};

}  // namespace game::cook::kit
