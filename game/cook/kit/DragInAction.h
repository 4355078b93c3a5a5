#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Touch.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/HeldTool.h"
#include "game/cook/kit/KitAction.h"

namespace game::cook::kit {

// "addMat" and its variants: an item dragged onto a target.
// Takes: the item (a picture of the step), its start place, the drag guide's place and turn
// (as a rule (340,430) at 145 degrees, shown 0.3 s after the start), the delay before the item
// takes touches, the target and the rule that tests the release. A hit hides the guide and
// the item, plays the hit sound, calls onHit (the step shows what the item becomes) and the
// next action follows 0.5 s later; a miss shows the guide again, puts the item back and calls
// onMiss, without limit. Where the drag hand's own stroke does not say it, the action publishes
// the player's stroke while the item waits: `stroke` as given, or with `hintFromItem` straight
// from the item to the target's middle.
class DragInAction : public KitAction, public Hinted {
  public:
    enum class Rule {
        ItemInTarget,   // the item's position within the target's rectangle
        TouchInTarget,  // the release point within it
        NearPoint,      // the item's position within `radius` of `point`
    };

    std::shared_ptr<engine::display::DisplayObject> item;
    engine::Point from;
    engine::Point guide{340, 430};
    double guideDeg = 145;
    // After a miss: where the guide shows again (unset: where it was) and how long after,
    // where the item goes back to (unset: its start) and over how long (0: at once).
    std::optional<engine::Point> missGuide;
    double guideAgainDelay = 0;
    std::optional<engine::Point> backTo;
    double backTime = 0;
    double touchDelay = 0.3;
    bool slide = true;
    float slideFrom = 300;  // px right of `from` the item slides in from (negative: left)
    engine::display::DisplayObject* target = nullptr;
    Rule rule = Rule::ItemInTarget;
    engine::Point point;
    float radius = 0;
    std::string hitSound;    // the kind's: SOUND_MAT_PUTDOWN unless told
    std::string touchSound;  // at the touch-down: SOUND_TOUCH unless told
    // A hit hides the item (the bread of the egg dip stays and sinks in).
    bool hideOnHit = true;
    double nextDelay = 0.5;
    bool hintFromItem = false;
    // onStart runs as the item is offered (the step's counter, the item's frame).
    std::function<void()> onStart, onHit, onMiss;
    std::vector<engine::Point> stroke;

    DragInAction();
    void start(KitStep& step) override;
    void stop() override;
    int misses() const { return _misses; }
    std::optional<GestureHint> hint() const override;

  private:
    void release(const engine::display::Touch& t);
    bool hit(engine::Point touch) const;

    KitStep* _step = nullptr;
    HeldTool _held;
    int _misses = 0;
    bool _done = false;
};

}  // namespace game::cook::kit
