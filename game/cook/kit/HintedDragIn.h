#pragma once

#include <optional>

#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

// A drag-in whose guide does not lie on the item (a ladle held by its handle, its hand drawn
// beside it): while the item waits, armed, with its guide shown, it hints a drag from the
// item's place straight to `point`, so the guide-following player picks up the item itself.
class HintedDragIn : public DragInAction, public Hinted {
  public:
    void start(KitStep& step) override {
        _kitStep = &step;
        DragInAction::start(step);
    }
    void stop() override {
        _kitStep = nullptr;
        DragInAction::stop();
    }
    std::optional<GestureHint> hint() const override;

  private:
    KitStep* _kitStep = nullptr;
};

}  // namespace game::cook::kit
