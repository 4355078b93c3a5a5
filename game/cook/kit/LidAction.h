#pragma once

#include <functional>
#include <memory>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "game/cook/kit/KitAction.h"

namespace game::cook::kit {

// "close" and "open": a lid put on or taken off.
// Close: the lid shows at alpha 1, 100 px above `rest`, drops onto it over 0.3 s (back-out)
// with SOUND_COVER_OPEN, and the next action follows 0.5 s later without a touch.
// Open: the straight arrow shows at `guide` turned 180 degrees (up) and the vessel takes
// touches; the first move of a touch on it that goes up by more than 5 px hides the arrow,
// lifts the lid 100 px while it fades out over 0.3 s, plays SOUND_COVER_OPEN, calls onOpen and
// the next action follows 0.5 s later. Smaller or downward moves do nothing.
class LidAction : public KitAction {
  public:
    enum class Form { Close, Open };
    Form form = Form::Close;
    std::shared_ptr<engine::display::DisplayObject> lid;
    engine::Point rest;
    engine::display::DisplayObject* vessel = nullptr;
    engine::Point guide;
    std::function<void()> onClose, onOpen;

    void start(KitStep& step) override;
    void stop() override;

  private:
    KitStep* _step = nullptr;
    bool _done = false;
};

}  // namespace game::cook::kit
